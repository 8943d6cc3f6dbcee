/*
 * Gathers helpers behind one class and passes the work on: touches to `makeTouchable`, pictures to
 * `snapshot` and random numbers to `chance`. Of the functions here, `delayInvoked` alone needs the
 * shared instance, which is the target of its timers and counts their keys.
 */
#include "Classes/component/depends/UtilSet.h"

#include "Classes/component/depends/Snapshots.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Format.h"

namespace velmaroth {
namespace {

constexpr int kLockZ = 10000;
constexpr float kBoneTouchShare = 0.7f;

}  // namespace

UtilSet* UtilSet::getInstance() {
  static auto* instance = new UtilSet;
  return instance;
}

void UtilSet::delayInvoked(float delay, TimerCallback callback) {
  // The counter gives each call a key of its own, `di_key0`, then `di_key1`, so calls that wait at
  // the same time stay apart.
  Scheduler::getInstance().schedule(*this, format("di_key%ld", _delayedCalls++), Timing::once(delay),
                                    std::move(callback));
}

void UtilSet::lockScreen() {
  addLockLayer(kLockZ);
}

void UtilSet::setNodeEvent(Node* node, Drag drag, NodeCallback callback) {
  makeTouchable(node, drag, Swallow::Yes, [callback = std::move(callback)](Node& touched, TouchPhase phase, Touch&) {
    if (callback) callback(touched, phase);
  });
}

void UtilSet::addBoneEvent(Armature* armature, const std::string& boneName, NodeCallback callback) {
  // A missing bone or display ends the call without a listener.
  const Bone* bone = bones::require(armature, boneName);
  Node* display = bone ? bone->getDisplayNode() : nullptr;
  if (!display) return;
  display->setPosition(bone->convertToWorldSpace(display->getPosition()));
  // A width of 200 at a rest scale of 0.5 becomes 200 * 0.5 * 0.7 = 70.
  const Vec2 size = display->getContentSize().at(bone->getBoneData().rest.scale) * kBoneTouchShare;
  display->setContentSize({size.x, size.y});
  addNodeEvent(display, std::move(callback));
}

RenderTexture* UtilSet::captureScreen(const std::vector<Node*>& nodes, Size size) {
  return snapshot::centred(nodes, size, snapshot::scaleToCover(size));
}

float UtilSet::randomF(float min, float max, int digits) {
  // With `max` 3 and `digits` 2 the highest result is 3.99.
  return chance::decimal(min, max, static_cast<float>(digits), chance::UpTo::JustBelowMaxPlusOne);
}

int UtilSet::randomNum(int min, int max) {
  chance::reseed();
  return chance::between(min, max);
}

float UtilSet::randomFNum(float min, float max, int digits) {
  chance::reseed();
  return chance::decimal(min, max, static_cast<float>(digits), chance::UpTo::JustBelowMaxPlusOne);
}

void UtilSet::randomNotRepeat(int min, int max, int count, std::vector<int>& out) {
  chance::reseed();
  chance::appendDifferent(min, max, count, out);
}

}  // namespace velmaroth
