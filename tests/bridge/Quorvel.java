package com.common.jni;

import java.util.ArrayList;
import java.util.List;

/** A Java host's end of the bridge, as small as the tests in JavaBridgeTest.cpp need it. */
public class Quorvel {
  private String name = "constructed";

  native void nativeInit();

  native void nativeDestroy();

  native void callBack(int code, String[] strings);

  private static native int runTests();

  /** Answers with all that it was asked, unless the method's name asks for something odd. */
  String[] accpetData(String className, String methodName, String[] parameters) {
    switch (methodName) {
      case "nothing":
        return null;
      case "gaps":
        return new String[] {"a", null, "b"};
      case "fail":
        return fail(parameters);
      case "who":
        return new String[] {name, Thread.currentThread().getName()};
      default:
        List<String> all = new ArrayList<>(List.of(className, methodName));
        all.addAll(List.of(parameters));
        return all.toArray(new String[0]);
    }
  }

  static String[] join(String[] parameters) {
    return new String[] {String.join("+", parameters)};
  }

  static String[] fail(String[] parameters) {
    throw new IllegalStateException("asked to fail");
  }

  /** The arguments are the paths of the game library and of the tests. */
  public static void main(String[] libraries) {
    for (String library : libraries) {
      System.load(library);
    }
    System.exit(runTests());
  }
}
