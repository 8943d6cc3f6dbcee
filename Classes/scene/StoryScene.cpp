/*
 * Uncovers the text of the story while a pen sweeps across it line by line, to the sound of a
 * voice and a pencil. The scene ends in one of two ways, by a schedule or by the skip button, and
 * both stop the sounds and go through `leaveSoon` to the map. The sounds start in `onEnter`, and
 * `onExit` stops them again for an exit by another way.
 */
#include "Classes/scene/StoryScene.h"

#include "Classes/SceneEnterController.h"
#include "Classes/component/Prompts.h"
#include "Classes/component/depends/GameHelper.h"
#include "Classes/component/depends/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "framework/services/Analytics.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr const char* kSkipButton = "skip";
constexpr const char* kTextPicture = "story/zihua3.png";

constexpr float kSkipSeconds = 5;
constexpr float kStorySeconds = 21.5f;
constexpr float kLeaveSeconds = 0.3f;
// With a window 960 high, the mask moves 24 units a second and has gone 516 when the story ends at
// 21.5 seconds.
constexpr float kMaskSeconds = 40;  // to slide down by the height of the window

constexpr Vec2 kPenStart{300, 445};
constexpr int kPenZ = 10;
// 17 strokes of 1.16 seconds take 19.72 seconds, so the pen is done before the timed end. A change
// to either number has to keep that in mind.
constexpr int kStrokes = 17;
constexpr Vec2 kStroke{320, 0};
constexpr float kStrokeSeconds = 1.16f;
constexpr float kFirstLineDrop = 50;
constexpr float kLineHeight = 30;
constexpr SoundId kPencilChannel = 1124;

// The stored id is cleared in the same step, so a later stop passes `kNoSound` and not an id that
// was already stopped.
void stop(SoundId& sound) {
  CMAudioUtil::stopEffectBySoundId(std::exchange(sound, kNoSound));
}

}  // namespace

bool StoryScene::init() {
  if (!initWithCSBFile("ui/skip.csb")) return false;
  setBackground("story/bg.png");
  setViewsVisible({kSkipButton}, false);
  uncoverText();
  writeWithPen();
  // The shared `UtilSet` holds this call, not the scene, hence the weak wrapper around `this`.
  UtilSet::getInstance()->delayInvoked(kSkipSeconds, weakly(this, [this](float) { offerSkip(); }));
  schedule("end", Timing::once(kStorySeconds), [this](float seconds) { stopEffect(seconds); });
  return true;
}

void StoryScene::uncoverText() {
  auto* mask = Node::create();
  mask->addChild(Sprite::create(kTextPicture));
  mask->runAction(moveBy(kMaskSeconds, {0, -CMVisibleRect::getVisibleSize().height}));

  auto* page = ClippingNode::create(mask);
  page->setName("page");
  // Inverted, the page shows only where the mask is not. The mask is the same picture in the same
  // place, so it covers the text at first and frees it from the top as it slides down.
  page->setInverted(true);
  page->setAlphaThreshold(1);
  page->addChild(Sprite::create(kTextPicture));
  page->setPosition(CMVisibleRect::getCenterOfScene());
  addToContentLayer(page);
}

void StoryScene::writeWithPen() {
  auto* pen = Sprite::createOrBlank("story/pen.png");
  const Vec2 start = CMVisibleRect::getPosition(kPenStart);
  pen->setName("pen");
  pen->setPosition(start);
  addToContentLayer(pen, kPenZ);

  // The drop lives in the closure and grows with each call: the pen returns to its first x, 50
  // below the start after the first stroke, then 80, then 110.
  const auto nextLine = [pen, start, drop = kFirstLineDrop]() mutable {
    pen->setPosition(start - Vec2{0, drop});
    drop += kLineHeight;
  };
  pen->runAction(repeat(sequence({moveBy(kStrokeSeconds, kStroke), call(nextLine)}), kStrokes));
}

void StoryScene::offerSkip() {
  // Lifts the lock that the first story sets in `onEnterTransitionDidFinish`.
  GameHelper::unLockScreen();
  setViewsVisible({kSkipButton}, true);
}

void StoryScene::onButtonClick(Widget& /*sender*/, TouchPhase type) {
  if (type == TouchPhase::Ended) gotoNextScene();
}

void StoryScene::stopEffect(float /*seconds*/) {
  stop(_pencil);
  stop(_voice);
  // Keeps a late release of the button from asking for the map a second time.
  if (auto* skip = findView<Button>(kSkipButton)) skip->setTouchEnabled(false);
  leaveSoon();
}

void StoryScene::gotoNextScene() {
  stopSounds();
  leaveSoon();
}

void StoryScene::leaveSoon() {
  // A second skip, or the timed end just after one, finds the first entry under way and is ignored.
  UtilSet::getInstance()->delayInvoked(
      kLeaveSeconds, weakly(this, [](float) { SceneEnterController::getInstance()->enterMapScene(); }));
}

void StoryScene::stopSounds() {
  stop(_voice);
  stop(_pencil);
}

void StoryScene::onEnter() {
  StudioLayer::onEnter();
  _voice = CMAudioUtil::playEffect("sound/story/story.mp3");
  _pencil = CMAudioUtil::playEffectWithStop("bgmsound/Pencil1.mp3", Loop::Yes, kPencilChannel);
  Analytics::sendScreenEvent("dorvi2.0_noncore_story");
}

void StoryScene::onEnterTransitionDidFinish() {
  StudioLayer::onEnterTransitionDidFinish();
  // The flag is static, so only the first story entered in a run of the program locks the screen.
  if (!std::exchange(_isFirst, true)) GameHelper::lockScreen();
}

void StoryScene::onExit() {
  stopSounds();
  StudioLayer::onExit();
}

bool StoryScene::onBackKeyDown() {
  Prompts::confirmQuit(*this);
  return true;
}

}  // namespace velmaroth
