/*
 * Starts the rubbing motion on the hand that its base class has loaded and hidden, and reveals it
 * for a while on request.
 */
#include "Classes/component/HandHint.h"

#include "engine/action/Actions.h"
#include "engine/animation/ArmatureData.h"

namespace velmaroth {
namespace {

constexpr const char* kFile = "studio/animation/hand_motion/hand_motion.ExportJson";
constexpr const char* kRubbing = "1";

}  // namespace

HandHint::HandHint(Node& step, Vec2 designPoint) : HiddenArmature(step, kFile, "hand_motion", designPoint) {
  if (Armature* hand = get()) hand->play(kRubbing);
}

std::vector<std::string> HandHint::getPictures() {
  return ArmatureDataManager::getPictures(kFile);
}

void HandHint::showFor(float seconds) const {
  Armature* hand = get();
  if (!hand) return;
  hand->play(kRubbing);
  hand->stopAllActions();  // an earlier showing would end this one too soon
  // The delay starts when appear() has ended, so 2.5 seconds are counted without the time it takes
  // to appear.
  hand->runAction(sequence({appear(), delay(seconds), vanish()}));
}

}  // namespace velmaroth
