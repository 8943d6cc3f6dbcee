/*
 * Carries calls from the game to Java static methods or to one bridge object, and receives calls
 * from Java. init stores the VM and global references to the object and its class; until it
 * succeeds, invokeJava answers even static calls with a notice. Otherwise invokeJava gets its
 * thread's environment from getJNIEnv, turns the parameters into a Java string array and reads the
 * answer back as strings. destroy releases the references and the instance.
 */
#include "Classes/bridge/JavaBridge.h"

#include "Classes/bridge/JavaValues.h"
#include "engine/core/Log.h"

namespace velmaroth {
namespace {

constexpr const char* kLogTag = "TAG_JNI";
constexpr const char* kAcceptDataSignature =
    "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[Ljava/lang/String;";
constexpr const char* kStaticSignature = "([Ljava/lang/String;)[Ljava/lang/String;";
constexpr const char* kNotInitialised = "JavaBridge::requestData() failed!";
constexpr const char* kNothingReturned = "AndroidAgent:this method don't have any return param!";

JavaVM* javaVM = nullptr;
JavaBridge* instance = nullptr;

// A null answer becomes a list with one notice, whereas an empty Java array gives an empty list.
std::vector<std::string> readAnswer(JNIEnv& env, jobject returned) {
  const java::Local<jobjectArray> answer(env, returned);
  if (!answer) return {kNothingReturned};
  return java::readStrings(env, answer.get());
}

}  // namespace

void JavaBridge::_JniParams::create(std::string ofClass, std::string method) {
  className = std::move(ofClass);
  methodName = std::move(method);
}

void JavaBridge::_JniParams::create(std::string ofClass, std::string method, bool value) {
  // Appends to the list, so params used twice keep the earlier value as well, while the names are
  // replaced.
  insertParameter(value);
  create(std::move(ofClass), std::move(method));
}

JavaBridge* JavaBridge::getInstance() {
  if (!instance) instance = new JavaBridge;
  return instance;
}

void JavaBridge::destroy() {
  if (!instance) return;
  // Has to come before javaVM is cleared, since getJNIEnv needs the VM to give an environment for
  // deleting the global references.
  instance->forgetBridgeObject(getJNIEnv());
  javaVM = nullptr;
  delete std::exchange(instance, nullptr);
}

bool JavaBridge::init(JNIEnv* env, jobject bridgeObject) {
  forgetBridgeObject(env);
  if (!env || env->GetJavaVM(&javaVM) != JNI_OK || !bridgeObject) return false;
  // The global reference lets _class outlive this native call; makeGlobalRef also gives up the
  // local one from GetObjectClass.
  _class = static_cast<jclass>(makeGlobalRef(env, env->GetObjectClass(bridgeObject)));
  if (!_class) return false;

  // The name must match the Java method letter for letter, so a change of spelling here alone
  // makes the lookup fail.
  _acceptData = env->GetMethodID(_class, "accpetData", kAcceptDataSignature);
  // Not makeGlobalRef, which would give up the local reference: bridgeObject belongs to the Java
  // caller's frame.
  if (_acceptData) _object = env->NewGlobalRef(bridgeObject);
  if (_object) return true;

  // A failed lookup leaves an exception pending, which has to go before further JNI calls. The
  // message depends on _acceptData, so the log precedes forgetBridgeObject, which empties it.
  java::clearException(*env);
  logTagged(LogPriority::Error, kLogTag, _acceptData ? "Cache javaObject Failed!" : "get Method acceptData id Failed!");
  forgetBridgeObject(env);
  return false;
}

void JavaBridge::forgetBridgeObject(JNIEnv* env) {
  deleteGlobalRef(env, std::exchange(_class, nullptr));
  deleteGlobalRef(env, std::exchange(_object, nullptr));
  _acceptData = nullptr;
}

void JavaBridge::callBack(jint /*code*/, jobjectArray strings) {
  if (JNIEnv* env = getJNIEnv()) java::readStrings(*env, strings);
}

std::vector<std::string> JavaBridge::invokeJava(const _JniParams& params, bool isStatic) {
  JNIEnv* env = _object ? getJNIEnv() : nullptr;
  if (!env) return {kNotInitialised};
  const auto arguments = java::makeStrings(*env, params.parameters);

  if (isStatic) {
    StaticMethodInfo method;
    if (!getStaticMethodInfo(method, params.className, params.methodName)) return {};
    const java::Local<jclass> owner(*env, method.classID);
    return readAnswer(*env, env->CallStaticObjectMethod(owner.get(), method.methodID, arguments.get()));
  }
  const auto className = java::makeString(*env, params.className);
  const auto methodName = java::makeString(*env, params.methodName);
  return readAnswer(*env,
                    env->CallObjectMethod(_object, _acceptData, className.get(), methodName.get(), arguments.get()));
}

JNIEnv* JavaBridge::getJNIEnv() {
  char threadName[] = "NativeThread";
  JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
  void* env = nullptr;
  // Attaching a thread that is already attached just yields its environment, so this can run
  // before each call.
  return javaVM && javaVM->AttachCurrentThread(&env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jobject JavaBridge::makeGlobalRef(JNIEnv* env, jobject object) {
  if (!env || !object) return nullptr;
  return env->NewGlobalRef(java::Local<jobject>(*env, object).get());
}

void JavaBridge::deleteGlobalRef(JNIEnv* env, jobject object) {
  if (env && object) env->DeleteGlobalRef(object);
}

jclass JavaBridge::getJClass(const std::string& className) {
  JNIEnv* env = getJNIEnv();
  return env ? java::Local<jclass>(*env, env->FindClass(className.c_str())).release() : nullptr;
}

jobject JavaBridge::getJObject(jclass ofClass) {
  JNIEnv* env = getJNIEnv();
  if (!env || !ofClass) return nullptr;
  // release is needed because makeGlobalRef wraps the reference in a Local of its own; two owners
  // would delete it twice.
  return makeGlobalRef(env, java::Local<jobject>(*env, env->AllocObject(ofClass)).release());
}

jobject JavaBridge::getJObject(const std::string& className) {
  JNIEnv* env = getJNIEnv();
  return env ? getJObject(java::Local<jclass>(*env, getJClass(className)).get()) : nullptr;
}

bool JavaBridge::getStaticMethodInfo(StaticMethodInfo& info, const std::string& className,
                                     const std::string& methodName) {
  JNIEnv* env = getJNIEnv();
  if (!env) return false;
  java::Local<jclass> owner(*env, getJClass(className));
  jmethodID method = owner ? env->GetStaticMethodID(owner.get(), methodName.c_str(), kStaticSignature) : nullptr;
  // clearException stands first so that it runs even when method is null; the other order would
  // skip it and leave the exception from GetStaticMethodID pending.
  if (java::clearException(*env) || !method) {
    logTagged(LogPriority::Debug, kLogTag, format("Failed to find static method id of %s", methodName));
    return false;
  }
  info = {env, owner.release(), method};
  return true;
}

}  // namespace velmaroth
