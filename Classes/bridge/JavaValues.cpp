/*
 * Converts between C++ strings and Java strings, singly and as arrays, for the calls that
 * JavaBridge makes and receives. A null string or a failed read gives an empty string, and a null
 * array an empty list.
 */
#include "Classes/bridge/JavaValues.h"

namespace velmaroth::java {
namespace {

std::string readString(JNIEnv& env, jstring string) {
  const char* characters = string ? env.GetStringUTFChars(string, nullptr) : nullptr;
  if (!characters) {
    clearException(env);
    return {};
  }
  // Copied first, because the characters are no longer valid after the release.
  std::string text = characters;
  env.ReleaseStringUTFChars(string, characters);
  return text;
}

}  // namespace

bool clearException(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

Local<jstring> makeString(JNIEnv& env, const std::string& text) {
  return {env, env.NewStringUTF(text.c_str())};
}

Local<jobjectArray> makeStrings(JNIEnv& env, const std::vector<std::string>& texts) {
  const Local<jclass> stringClass(env, env.FindClass("java/lang/String"));
  const auto count = static_cast<jsize>(texts.size());
  Local<jobjectArray> array(env, stringClass ? env.NewObjectArray(count, stringClass.get(), nullptr) : nullptr);
  // Each string's local reference lives for one turn only, so a long list does not pile them up;
  // without an array the loop is skipped.
  for (jsize i = 0; array && i < count; ++i) env.SetObjectArrayElement(array.get(), i, makeString(env, texts[i]).get());
  return array;
}

std::vector<std::string> readStrings(JNIEnv& env, jobjectArray array) {
  std::vector<std::string> texts(array ? env.GetArrayLength(array) : 0);
  for (jsize i = 0; i < std::ssize(texts); ++i) {
    texts[i] = readString(env, Local<jstring>(env, env.GetObjectArrayElement(array, i)).get());
  }
  return texts;
}

}  // namespace velmaroth::java
