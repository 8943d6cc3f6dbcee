#include "Classes/component/depends/UtilSet.h"

#include "engine/action/Scheduler.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "framework/layers/PopLayer.h"

namespace velmaroth {
namespace {

constexpr int kLockTag = 34817;
constexpr int kLockZ = 10000;
constexpr Color4B kLockColor{255, 0, 0, 0};

}  // namespace

UtilSet* UtilSet::getInstance() {
  static auto* instance = new UtilSet;
  return instance;
}

void UtilSet::delayInvoked(float delay, TimerCallback callback) {
  Scheduler::getInstance().schedule(*this, format("di_key%ld", _delayedCalls++), Timing::once(delay),
                                    std::move(callback));
}

void UtilSet::lockScreen() {
  if (Scene* scene = Director::getInstance().getRunningScene()) {
    scene->addChild(PopLayer::create(kLockColor), kLockZ, kLockTag);
  }
}

void UtilSet::unlockScreen() {
  if (Scene* scene = Director::getInstance().getRunningScene()) scene->removeChildByTag(kLockTag);
}

}  // namespace velmaroth
