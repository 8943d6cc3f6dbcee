// The native methods of the Java class com.common.jni.Quorvel.
#include "Classes/bridge/JavaBridge.h"

using velmaroth::JavaBridge;

extern "C" {

// The exported name spells the Java package, class and method, which is how JNI finds it, so
// renaming one side alone breaks the link.
JNIEXPORT void JNICALL Java_com_common_jni_Quorvel_nativeInit(JNIEnv* env, jobject bridgeObject) {
  JavaBridge::getInstance()->init(env, bridgeObject);
}

// A later nativeInit starts with a fresh bridge, because getInstance builds one whenever there is
// none.
JNIEXPORT void JNICALL Java_com_common_jni_Quorvel_nativeDestroy(JNIEnv* /*env*/, jobject /*bridgeObject*/) {
  JavaBridge::destroy();
}

JNIEXPORT void JNICALL Java_com_common_jni_Quorvel_callBack(JNIEnv* /*env*/, jobject /*bridgeObject*/, jint code,
                                                            jobjectArray strings) {
  JavaBridge::getInstance()->callBack(code, strings);
}
}
