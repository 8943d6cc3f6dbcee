// Strings on their way to and from Java, and the care that local references and exceptions need.
#pragma once

#include <jni.h>

#include <string>
#include <utility>
#include <vector>

namespace velmaroth::java {

/// Clears a pending exception, and gives whether there was one.
bool clearException(JNIEnv& env);

/// Holds the local reference that a JNI call has just returned; it is null if the call threw, and the exception is
/// cleared. An attached thread never returns to Java, so nothing else would free its references.
template <class T>
class Local final {
 public:
  Local(JNIEnv& env, jobject result) : _env(env), _object(clearException(env) ? nullptr : static_cast<T>(result)) {}
  Local(Local&& other) noexcept : _env(other._env), _object(other.release()) {}
  ~Local() {
    if (_object) _env.DeleteLocalRef(_object);
  }

  T get() const { return _object; }
  T release() { return std::exchange(_object, nullptr); }
  explicit operator bool() const { return _object != nullptr; }

 private:
  JNIEnv& _env;
  T _object;
};

Local<jstring> makeString(JNIEnv& env, const std::string& text);
Local<jobjectArray> makeStrings(JNIEnv& env, const std::vector<std::string>& texts);
/// A null array reads as an empty list, and a null element as an empty string.
std::vector<std::string> readStrings(JNIEnv& env, jobjectArray array);

}  // namespace velmaroth::java
