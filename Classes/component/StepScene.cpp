/*
 * Runs an activity as a chain of steps in the content layer, with a button bar above them. A press
 * of next is refused while a step slides in; otherwise it hides the button and hands the oldest
 * step to `leaveStep`, where the deriving scene can call `slide` with the following one. On
 * arrival the step is told first, then the scene through `stepArrived`. `_current` already names
 * the new step when its slide begins, and the tag on that move is what `isSliding` looks for.
 */
#include "Classes/component/StepScene.h"

#include "Classes/component/Prompts.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/services/Analytics.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr const char* kNextName = "BottomNext";
constexpr const char* kStepName = "Knit_Step_Name";
constexpr int kBarZ = 100;
constexpr float kSlideSeconds = 0.45f;
constexpr int kSlideTag = 1;

}  // namespace

StepScene::~StepScene() {
  // Let go before the release, or this reference would keep the bar alive and its textures in use.
  _bar = nullptr;
  releasePictures(*this);
}

bool StepScene::initWithTheme(const Theme& theme) {
  if (!initWithCSBFile("studio/ui/empty.csb")) return false;
  _theme = theme;
  setBackground(theme.background);

  _bar = UIButtonLayer::create();
  _bar->playUIAction("out");
  addToUILayer(_bar, kBarZ);
  getNextButton().setName(kNextName);
  getNextButton().setVisible(true);
  getCameraButton().setVisible(false);
  for (Button* button : {&getNextButton(), &getCameraButton()}) {
    button->setTouchCallback(std::bind_front(&StepScene::uiTouchClick, this));
  }
  return true;
}

void StepScene::onEnter() {
  StudioLayer::onEnter();
  // The voice is heard on the first entry only, while the screen event is sent on each one.
  if (std::exchange(_firstEnter, false)) CMAudioUtil::playEffect(_theme.guideVoice);
  Analytics::sendScreenEvent(_theme.screenName);
}

void StepScene::onEnterTransitionDidFinish() {
  StudioLayer::onEnterTransitionDidFinish();
  CMAudioUtil::playBackGroundMusic(_theme.music);
  Prompts::askToRateWhenDue(*this);
  logLine("the first step is ready");
}

bool StepScene::onBackKeyDown() {
  Prompts::confirmLeaveToMap(*this);
  return true;
}

void StepScene::uiTouchClick(Widget& sender, TouchPhase type) {
  if (type != TouchPhase::Ended) return;
  if (&sender == &getNextButton()) {
    if (acceptsNext()) pressNext();
  } else if (_current) {
    // The callback is set on two buttons only, so any sender but next is the camera.
    _current->takePhoto();
  }
}

void StepScene::pressNext() {
  CMAudioUtil::playEffect(StepLayer::kNextSound);
  getNextButton().setRotation(0);
  // Hiding it also prevents a second press for the same step. Within this class only
  // `initWithTheme` shows it, so the deriving scene has to bring it back.
  getNextButton().setVisible(false);
  // Steps all bear the same name, so the lookup does not depend on which one `_current` points to.
  leaveStep(getContentLayer()->getChildByName(kStepName));
}

bool StepScene::showFirstStep(StepLayer* step) {
  if (step) addStep(*step);
  return step != nullptr;
}

void StepScene::addStep(StepLayer& step) {
  _current = &step;
  step.setName(kStepName);
  addToContentLayer(&step);
}

bool StepScene::slide(Node* current, StepLayer* next) {
  if (!next) return false;
  addStep(*next);
  const Vec2 home = next->getPosition();
  const Vec2 width{CMVisibleRect::getVisibleSize().width, 0};
  // With a width of 960 and a home at 0, the step starts at 960 and moves by -960.
  next->setPosition(home + width);
  const auto arrive = [this, next, home] {
    next->setPosition(home);  // the steps of the move need not add up exactly
    translateFinish(next);
    stepArrived();
    logLine("the next step is ready");
  };
  next->runAction(sequence({moveBy(kSlideSeconds, -width), call(arrive)}), kSlideTag);
  // The same distance in the same time keeps the two steps edge to edge, and the old one removes
  // itself once it is out of sight.
  if (current) current->runAction(sequence({moveBy(kSlideSeconds, -width), removeSelf()}));
  // The next step has read the player's choices, so it is too late to change them.
  if (const auto* leaving = dynamic_cast<StepLayer*>(current); leaving && leaving->getRootNode()) {
    leaving->getRootNode()->setEnabled(false);
  }
  return true;
}

bool StepScene::isSliding() const {
  return _current && _current->isRunningAction(kSlideTag);
}

void StepScene::translateFinish(Node* layer) {
  if (auto* step = dynamic_cast<StepLayer*>(layer)) step->onTranslateFinish();
}

}  // namespace velmaroth
