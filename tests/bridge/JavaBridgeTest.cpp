/*
 * Tests the bridge between the game and Java from inside a running Java machine. A Java host calls
 * the exported function at the bottom, which keeps its JNIEnv and runs the tests. The fixture
 * makes a host object, has Java call the bridge's native methods on it, and calls Java back
 * through the bridge. Meanwhile it stands in as the Device to collect log lines, and a changed
 * table of JNI functions counts references. TearDown destroys the bridge, after which no global
 * reference may remain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "Classes/bridge/BWSystemFunction.h"
#include "Classes/bridge/JavaBridge.h"
#include "Classes/bridge/JavaValues.h"
#include "engine/device/Device.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kHostClass = "com/common/jni/Quorvel";
constexpr const char* kNotInitialised = "JavaBridge::requestData() failed!";
constexpr const char* kNothingReturned = "AndroidAgent:this method don't have any return param!";

JNIEnv* env = nullptr;

/// Counts the references that the main thread makes and gives up, by standing in its table of JNI functions.
class ReferenceCount final {
 public:
  static inline int global = 0;
  static inline int local = 0;

  // _table is copied from the real table before this body runs, so entries that are not replaced
  // still lead to the real functions. Until the destructor runs, env points into this object.
  ReferenceCount() {
    real = std::exchange(env->functions, &_table);
    global = local = 0;
    count<&Table::NewGlobalRef, global>();
    count<&Table::FindClass, local>();
    count<&Table::GetObjectClass, local>();
    count<&Table::AllocObject, local>();
    count<&Table::NewStringUTF, local>();
    count<&Table::NewObjectArray, local>();
    count<&Table::GetObjectArrayElement, local>();
    // In C++ the variadic CallObjectMethod goes through the V form, so replacing that one covers
    // both.
    count<&Table::CallObjectMethodV, local>();
    count<&Table::CallStaticObjectMethodV, local>();
    // A method ID is no reference, hence the separate counter. But looking one up can initialise
    // the class and so run Java, and the wrapper puts the real table back for that time.
    count<&Table::GetMethodID, lookups>();
    count<&Table::GetStaticMethodID, lookups>();
    discount<&Table::DeleteGlobalRef, global>();
    discount<&Table::DeleteLocalRef, local>();
  }
  ~ReferenceCount() { env->functions = real; }

 private:
  using Table = JNINativeInterface_;

  template <auto function, int& counter>
  void count() {
    // The lambda must capture nothing to become a plain function pointer, so it reaches its
    // function and counter as template arguments and the real table through a static.
    _table.*function = [](auto... arguments) {
      // The machine's own native code uses the table too, whenever a call runs Java.
      const Table* counting = std::exchange(env->functions, real);
      const auto made = (real->*function)(arguments...);
      env->functions = counting;
      // A failed call returns null and has made no reference.
      if (made) ++counter;
      return made;
    };
  }
  template <auto function, int& counter>
  void discount() {
    _table.*function = [](JNIEnv* caller, jobject object) {
      --counter;
      (real->*function)(caller, object);
    };
  }

  static inline int lookups = 0;
  static inline const Table* real = nullptr;
  Table _table = *env->functions;
};

class JavaBridgeTest : public testing::Test, private Device {
 protected:
  JavaBridgeTest() {
    Device::install(this);
    _log.clear();  // what the game logged when it was loaded
  }
  ~JavaBridgeTest() override { Device::install(nullptr); }

  void TearDown() override {
    // The exception is cleared first because most JNI calls are not allowed while one is pending.
    // The count is read only after nativeDestroy has made the bridge give up what it holds.
    EXPECT_FALSE(java::clearException(*env)) << "an exception was left pending";
    callFromJava("nativeDestroy");
    EXPECT_EQ(ReferenceCount::global, 0);
  }

  /// Has the machine call one of the host's native methods, so that it is found by its exported name.
  template <class... Arguments>
  void callFromJava(const char* method, const char* signature = "()V", Arguments... arguments) {
    env->CallVoidMethod(_host.get(), env->GetMethodID(_hostClass.get(), method, signature), arguments...);
    EXPECT_FALSE(java::clearException(*env)) << method << " threw";
  }
  static JavaBridge& bridge() { return *JavaBridge::getInstance(); }

  java::Local<jclass> _hostClass{*env, env->FindClass(kHostClass)};
  java::Local<jobject> _host{*env,
                             env->NewObject(_hostClass.get(), env->GetMethodID(_hostClass.get(), "<init>", "()V"))};
  std::vector<std::string> _log;

 private:
  void log(LogPriority /*priority*/, std::string_view text) override { _log.emplace_back(text); }

  // Declared last, so that counting starts after _hostClass and _host have made their local
  // references and ends before those members are destroyed.
  ReferenceCount _references;
};

TEST_F(JavaBridgeTest, CallsReachJavaOnlyBetweenInitAndDestroy) {
  JavaBridge::_JniParams params;
  params.create("Shop", "open", true);
  params.insertParameter(false);
  params.parameters.emplace_back("blüte 花");
  EXPECT_THAT(bridge().invoke(params), ElementsAre(kNotInitialised));

  callFromJava("nativeInit");
  EXPECT_THAT(bridge().invoke(params), ElementsAre("Shop", "open", "1", "0", "blüte 花"));
  EXPECT_THAT(bridge().invokeStatic({kHostClass, "join", {"a", "b"}}), ElementsAre("a+b"));

  callFromJava("nativeDestroy");
  // Destroying twice must do no harm; TearDown calls it yet again.
  callFromJava("nativeDestroy");
  EXPECT_THAT(bridge().invokeStatic({kHostClass, "join"}), ElementsAre(kNotInitialised));
  EXPECT_EQ(JavaBridge::getJNIEnv(), nullptr);
  EXPECT_EQ(JavaBridge::getJObject(kHostClass), nullptr);
}

TEST_F(JavaBridgeTest, NullsExceptionsAndUnknownNamesAreAnsweredAndLeaveTheBridgeUsable) {
  callFromJava("nativeInit");
  EXPECT_THAT(bridge().invoke({"", "nothing"}), ElementsAre(kNothingReturned));
  EXPECT_THAT(bridge().invoke({"", "fail"}), ElementsAre(kNothingReturned));
  EXPECT_THAT(bridge().invokeStatic({kHostClass, "fail"}), ElementsAre(kNothingReturned));
  // A lookup that fails gives an empty list and a log line, while a method that is found but
  // throws gives the same text as one that returns nothing, and logs nothing.
  EXPECT_THAT(bridge().invokeStatic({kHostClass, "absent"}), IsEmpty());
  EXPECT_THAT(bridge().invokeStatic({"no/such/Class", "join"}), IsEmpty());
  BWSystemFunction::setMultipleTouchEnabled(true);
  EXPECT_THAT(bridge().invoke({"", "gaps"}), ElementsAre("a", "", "b"));
  EXPECT_THAT(_log, ElementsAre("TAG_JNI: Failed to find static method id of absent",
                                "TAG_JNI: Failed to find static method id of join",
                                "TAG_JNI: Failed to find static method id of setMultipleTouchEnabled"));
}

TEST_F(JavaBridgeTest, MessagesFromJavaMayBeNullEmptyLongOrHaveGaps) {
  const auto send = [this](jobjectArray strings) { callFromJava("callBack", "(I[Ljava/lang/String;)V", 7, strings); };
  // JNI promises a native method room for only 16 local references unless it asks for more, and
  // this array has 500 elements.
  const auto many = java::makeStrings(*env, std::vector<std::string>(500, "word"));
  env->SetObjectArrayElement(many.get(), 3, nullptr);
  send(many.get());  // too early to be read

  callFromJava("nativeInit");
  send(nullptr);
  send(java::makeStrings(*env, {}).get());
  send(many.get());
  EXPECT_THAT(bridge().invoke({"a", "b"}), ElementsAre("a", "b"));
}

TEST_F(JavaBridgeTest, ARepeatedInitKeepsOneBridgeObjectAndAFailedOneKeepsNone) {
  callFromJava("nativeInit");
  jobject unconstructed = JavaBridge::getJObject(kHostClass);
  EXPECT_TRUE(bridge().init(env, unconstructed));
  JavaBridge::deleteGlobalRef(unconstructed);
  // The empty first string shows that the second object is in use, as its constructor never ran; a
  // constructed one answers "constructed". It also outlives the caller's own reference, deleted
  // just before.
  EXPECT_THAT(bridge().invoke({"", "who"}), ElementsAre("", "main"));
  EXPECT_EQ(ReferenceCount::global, 2);

  // A failed init also drops the object that was in use, so the next call finds no bridge and the
  // global count falls from 2 to 0.
  EXPECT_FALSE(bridge().init(env, java::makeString(*env, "a string has no accpetData").get()));
  EXPECT_THAT(_log, ElementsAre("TAG_JNI: get Method acceptData id Failed!"));
  EXPECT_THAT(bridge().invoke({"", "who"}), ElementsAre(kNotInitialised));
  EXPECT_EQ(ReferenceCount::global, 0);
}

TEST_F(JavaBridgeTest, NoCallLeavesALocalReferenceBehind) {
  // A class is itself a Java object but has no acceptData, so this first init takes the failing
  // path.
  bridge().init(env, _hostClass.get());
  bridge().init(env, _host.get());
  for (const char* method : {"echo", "gaps", "fail", "join", "absent"}) {
    bridge().invoke({kHostClass, method, {"a", "b"}});
    bridge().invokeStatic({kHostClass, method, {"a", "b"}});
  }
  bridge().callBack(1, java::makeStrings(*env, {"a", "b"}).get());
  JavaBridge::deleteGlobalRef(JavaBridge::getJObject(kHostClass));
  EXPECT_EQ(ReferenceCount::local, 0);
}

TEST_F(JavaBridgeTest, NoObjectIsMadeOfAnUnknownOrAbstractClass) {
  callFromJava("nativeInit");
  EXPECT_EQ(JavaBridge::getJObject("no/such/Class"), nullptr);
  // Allocating an abstract class throws in Java, and TearDown checks that the exception was not
  // left pending.
  EXPECT_EQ(JavaBridge::getJObject("java/lang/Number"), nullptr);
}

TEST_F(JavaBridgeTest, ANativeThreadIsAttachedByItsFirstCall) {
  callFromJava("nativeInit");
  JavaVM* machine = nullptr;
  env->GetJavaVM(&machine);
  std::thread([machine] {
    EXPECT_THAT(bridge().invoke({"", "who"}), ElementsAre("constructed", "NativeThread"));
    EXPECT_THAT(bridge().invokeStatic({kHostClass, "join", {"x", "y"}}), ElementsAre("x+y"));
    // An attached thread has to be detached before it ends.
    machine->DetachCurrentThread();
  }).join();
}

}  // namespace
}  // namespace velmaroth

// Java finds this function by its name, which spells out package, class and method. It returns 0
// when the tests pass and 1 otherwise.
extern "C" JNIEXPORT jint JNICALL Java_com_common_jni_Quorvel_runTests(JNIEnv* env, jclass /*host*/) {
  velmaroth::env = env;
  testing::InitGoogleMock();
  return RUN_ALL_TESTS();
}
