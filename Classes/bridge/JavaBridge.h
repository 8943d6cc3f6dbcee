// The game's end of a channel to a Java host, over which calls travel as lists of strings. It is built only where there
// is a JDK. No operation leaves a Java exception pending.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace velmaroth {

struct StaticMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;  ///< a local reference, which the caller gives up
  jmethodID methodID = nullptr;
};

/// The Java side calls `init`, `destroy` and `callBack` one at a time.
class JavaBridge final {
 public:
  struct _JniParams {
    std::string className;  ///< with slashes
    std::string methodName;
    std::vector<std::string> parameters;

    void create(std::string ofClass, std::string method);
    void create(std::string ofClass, std::string method, bool value);
    void insertParameter(bool value) { parameters.emplace_back(value ? "1" : "0"); }
  };
  using _JniReturn = std::vector<std::string>;

  static JavaBridge* getInstance();
  static void destroy();

  /// Lets go of any earlier bridge object first, so after a failure there is none.
  bool init(JNIEnv* env, jobject bridgeObject);
  /// Takes a message from Java. The game has no use for any, so it is read and dropped.
  void callBack(jint code, jobjectArray strings);

  /// Passes the two names and the parameters to the bridge object's "accpetData".
  _JniReturn invoke(const _JniParams& params) { return invokeJava(params, false); }
  /// Calls the named `static String[] method(String[])`; gives an empty list when there is no such method.
  _JniReturn invokeStatic(const _JniParams& params) { return invokeJava(params, true); }
  /// A method that throws counts as one that returned null, and a null element reads as an empty string.
  std::vector<std::string> invokeJava(const _JniParams& params, bool isStatic);

  /// Attaches the calling thread for good, if need be. Null before `init` and after `destroy`.
  static JNIEnv* getJNIEnv();
  /// Trades a local reference for a global one.
  static jobject makeGlobalRef(JNIEnv* env, jobject object);
  static jobject makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }
  static void deleteGlobalRef(JNIEnv* env, jobject object);
  static void deleteGlobalRef(jobject object) { deleteGlobalRef(getJNIEnv(), object); }

  /// A local reference; null when there is no such class.
  static jclass getJClass(const std::string& className);
  /// A global reference to a new object on which no constructor has run; null when there can be none.
  static jobject getJObject(jclass ofClass);
  static jobject getJObject(const std::string& className);
  static bool getStaticMethodInfo(StaticMethodInfo& info, const std::string& className, const std::string& methodName);

 private:
  JavaBridge() = default;
  void forgetBridgeObject(JNIEnv* env);

  jclass _class = nullptr;
  jobject _object = nullptr;
  jmethodID _acceptData = nullptr;
};

}  // namespace velmaroth
