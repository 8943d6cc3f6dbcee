#include "Classes/component/SwipeHint.h"

#include "framework/layers/PopDialog.h"
#include "framework/tools/ToolManager.h"

namespace velmaroth {
namespace {

constexpr const char* kFile = "studio/animation/swipe_motion/swipe_motion.ExportJson";
constexpr const char* kSwipe = "swipe";
constexpr const char* kStroke = "stroke";  // the bone that carries the fingertip, and fades
constexpr int kUnderTools = -1;            // a tool that is carried across the bar stays in front of the hand

}  // namespace

bool SwipeHint::init(ToolPageControl& bar, float height) {
  ArmatureDataManager::getInstance().addArmatureFile(kFile);
  _hand = Armature::create("swipe_motion");
  if (!_hand) return false;
  _bar = &bar;
  addChild(_hand);
  setCascadeOpacity(true);
  setPosition({bar.getContentCentre().x, height});
  setVisible(false);
  bar.addChild(this, kUnderTools);
  scheduleUpdate();
  return true;
}

SwipeHint::~SwipeHint() {
  ArmatureDataManager::getInstance().removeArmatureFile(kFile);
}

std::optional<Vec2> SwipeHint::getFingertip() const {
  const Bone* stroke = _hand->getBone(kStroke);
  if (!isVisible() || stroke->getOpacity() == 0) return std::nullopt;
  return stroke->convertToWorldSpace({});
}

bool SwipeHint::isWanted() const {
  // Under a dialog, or with a tool in the hand, the swipe that it shows would not turn the page.
  const ToolPageControl* bar = _bar.get();
  return bar && bar->getPageCount() > 1 && bar->offersTools() && !ToolManager::getInstance()->getCurrentTool() &&
         !PopDialog::getOpenDialog();
}

void SwipeHint::update(float /*seconds*/) {
  const bool wanted = isWanted();
  if (wanted == isVisible()) return;
  setVisible(wanted);
  if (!wanted) {
    _hand->stop();
    return;
  }
  // From the last page the only way is back, so the hand slides the other way.
  const ToolPageControl& bar = *_bar.get();
  setScale(bar.getPage() == bar.getPageCount() ? -1 : 1, 1);
  _hand->play(kSwipe);
}

}  // namespace velmaroth
