/*
 * Builds the home screen, where a loose key is dragged onto a diary's lock to enter the game.
 * Touches run through pickUpKey, dragKey and letGoOfKey; when the finger reaches the lock,
 * openLock turns the listener off, plays the opening and leads to gotoNextScene. The buttons laid
 * over the screen are gathered in _cornerButtons, because a key dropped beneath one could not be
 * picked up again and has to glide home. If the diary can't be loaded, the scene moves on by
 * itself after its transition.
 */
#include "Classes/scene/HomeScene.h"

#include <algorithm>

#include "Classes/SceneEnterController.h"
#include "Classes/component/Prompts.h"
#include "Classes/component/UIButtonLayer.h"
#include "Classes/component/depends/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "framework/services/AdsManager.h"
#include "framework/services/Analytics.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/services/KPXMoreGameManager.h"
#include "framework/widgets/KPXMoreGameButton.h"

namespace velmaroth {
namespace {

constexpr const char* kLooseKey = "yaoshi";
constexpr const char* kKeyInLock = "yaoshi1";
constexpr const char* kPrivacyPage = "privacy.html";
constexpr const char* kBackground = "content/bg/home.png";
constexpr const char* kPrivacyButton = "content/ui/btn_PrivacyPolicy.png";
constexpr const char* kHand = "hand";
constexpr const char* kDiary = "home";

std::string skeletonFile(const char* name, const char* ending) {
  return format("animation/%s/skeleton.%s", name, ending);
}

constexpr Vec2 kDiaryPlace{308, 530};
constexpr Vec2 kMoreGamesGaps{18, 88};  // to the right and the bottom edge
constexpr Vec2 kPrivacyGaps{20, 20};    // to the left and the top edge
constexpr int kHandZ = 10;
constexpr int kMoreGamesZ = 200;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kKeyReturnSeconds = 0.5f;
constexpr int kKeyReturnTag = 1;

}  // namespace

bool HomeScene::init() {
  // Only a missing layout makes init fail; the screen also comes up without the hand or the diary.
  if (!initWithCSBFile("studio/ui/empty.csb")) return false;
  setBackground(kBackground);
  addMoreGamesButton();
  _hand = addSkeleton(kHand, kHandZ);
  if (_hand) _hand->addAnimation(0, "animation", Loop::Yes);
  _diary = addSkeleton(kDiary, 0);
  // The key in the lock is a picture of its own, hidden until openLock swaps it for the loose key.
  slotShow(_diary, kKeyInLock, false);
  if (_diary) listenForKey();
  addRateButton();
  addPrivacyButton();
  return true;
}

// DefaultScene loads this list during the splash. A picture added to this screen but not here
// would be loaded only when the screen is built.
std::vector<std::string> HomeScene::getPictures() {
  // Each skeleton's atlas has a single page, named after the skeleton's file.
  return {kBackground, skeletonFile(kDiary, "png"), skeletonFile(kHand, "png"), kPrivacyButton};
}

SkeletonAnimation* HomeScene::addSkeleton(const char* name, int z) {
  auto* skeleton = SkeletonAnimation::create(skeletonFile(name, "json"), skeletonFile(name, "atlas"));
  if (skeleton) skeleton->setName(name);
  // Both skeletons stand at the same place, so moving kDiaryPlace moves the hand along with the
  // diary.
  CMVisibleRect::setPosition(skeleton, kDiaryPlace);
  addToContentLayer(skeleton, z);
  return skeleton;
}

void HomeScene::addMoreGamesButton() {
  auto* button = KPXMoreGameButton::create(false);
  CMVisibleRect::setPosition(button, kMoreGamesGaps, Border::Right, Border::Bottom);
  button->setClickCall(clickedMoreGameButton);
  addChild(button, kMoreGamesZ);
  // A button that covers part of the screen belongs in this list, or canKeyBeTaken would count a
  // key beneath it as within reach.
  _cornerButtons.emplace_back(button);
}

void HomeScene::addRateButton() {
  auto* panel = LayoutRoot::create("ui/home.csb");
  if (!panel) return;
  panel->fitTo(getContentSize());
  addToUILayer(panel);
  auto* button = findViewByName<Button>(panel, "rate", onRelease([this] {
                                          CMAudioUtil::playEffect("sound/ui/button_common.mp3");
                                          Prompts::askToRate(this, getUILayer());
                                        }));
  if (button) _cornerButtons.emplace_back(button);
}

void HomeScene::addPrivacyButton() {
  auto* button = Button::create(kPrivacyButton);
  if (!button) return;
  button->setName("privacy");
  button->setTouchCallback(onRelease([] { Application::openURL(kPrivacyPage); }));
  button->setAnchorPoint({0, 1});
  CMVisibleRect::setPosition(button, kPrivacyGaps, Border::Left, Border::Top);
  addToUILayer(button);
  _cornerButtons.emplace_back(button);
}

void HomeScene::listenForKey() {
  // Called only once the diary exists, since the handlers use _diary without checking it.
  _keyListener = &addTouchListener(Swallow::No);
  _keyListener->onBegan = [this](Touch& touch) { return pickUpKey(touch); };
  _keyListener->onMoved = [this](Touch& touch) { dragKey(touch); };
  // A cancelled touch counts as a lift; otherwise _keyIsHeld would stay set and the key could not
  // be taken again.
  _keyListener->onEnded = _keyListener->onCancelled = [this](Touch&) { letGoOfKey(); };
}

bool HomeScene::pickUpKey(const Touch& touch) {
  // With two fingers on it the key would run ahead of both.
  if (_keyIsHeld || !SpineUtils::isPointInSlot(_diary->findSlot(kLooseKey), touch.getLocation())) return false;
  if (_hand) _hand->setVisible(false);
  // Stops a glide home that is still running, which would go on setting the key's position against
  // the finger.
  _diary->stopActionByTag(kKeyReturnTag);
  _keyIsHeld = true;
  return true;
}

void HomeScene::dragKey(const Touch& touch) {
  // The key moves by the finger's step and doesn't jump to it, so it keeps the spot by which it
  // was taken.
  _diary->findSlot(kLooseKey)->bone->pose.position += touch.getDelta();
  // It is the finger, not the key's picture, that has to reach the lock.
  if (SpineUtils::isPointInSlot(_diary->findSlot(kKeyInLock), touch.getLocation())) openLock();
}

void HomeScene::letGoOfKey() {
  _keyIsHeld = false;
  // The last move and the lift may come in one frame, before the key has been drawn where the move put it.
  _diary->updateCorners();
  // A disabled listener means that the lock has just been opened and the loose key is hidden, so
  // it must not glide back.
  if (!_keyListener->isEnabled() || canKeyBeTaken()) return;
  // A key let go off the screen, or under the buttons in the corners, would leave the child no way into the game.
  logLine("the key is out of sight and glides back");
  SkeletonBone& bone = *_diary->findSlot(kLooseKey)->bone;
  const Vec2 from = bone.pose.position;
  // The setup pose keeps the key's first place, however far the current pose has been dragged.
  const Vec2 to = bone.setup.position;
  // The position is worked out from the two ends on each step: from x = 400 to 100, a done of 0.5
  // gives 250. The tag lets pickUpKey stop this action alone.
  _diary->runAction(
      eased(ease::cubicOut, tween(kKeyReturnSeconds,
                                  [&bone, from, to](float done) { bone.pose.position = from + (to - from) * done; })),
      kKeyReturnTag);
}

bool HomeScene::canKeyBeTaken() const {
  const Rect screen{{}, CMVisibleRect::getVisibleSize()};
  // A point is open if it is on the screen and no visible button takes a touch there. A button
  // that is gone or hidden doesn't block it.
  const auto isOpen = [this, &screen](Vec2 point) {
    return screen.contains(point) && std::ranges::none_of(_cornerButtons, [point](const WeakPtr<Widget>& button) {
             return button && button->isVisible() && button->hitTest(point);
           });
  };
  const Slot* key = _diary->findSlot(kLooseKey);
  return SpineUtils::findFingerHold(key, key->corners.topLeft, isOpen).has_value();
}

void HomeScene::openLock() {
  // Comes first, so that further moves of the same drag can't open the lock a second time.
  _keyListener->setEnabled(false);
  CMAudioUtil::playEffect("sound/home/kaisuo.mp3");
  slotShow(_diary, kKeyInLock, true);
  slotShow(_diary, kLooseKey, false);
  _diary->setCompleteListener([this](int /*track*/) { gotoNextScene(); });
  // Without an "open" animation there would be no completion to wait for, so the scene moves on at
  // once.
  if (!_diary->addAnimation(1, "open", Loop::No)) gotoNextScene();
}

void HomeScene::gotoNextScene() {
  // The weak binding keeps the delayed call from acting for a scene that has gone in the meantime.
  UtilSet::getInstance()->delayInvoked(
      kLeaveSeconds, weakly(this, [](float) { SceneEnterController::getInstance()->enterStoryScene(); }));
}

void HomeScene::clickedMoreGameButton() {
  showMoreGames();
}

void HomeScene::onButtonClick(Widget& /*sender*/, TouchPhase type) {
  if (type == TouchPhase::Ended) gotoNextScene();
}

void HomeScene::onEnter() {
  StudioLayer::onEnter();
  CMAudioUtil::playBackGroundMusic("sound/bgmsound/Friends.mp3");
  CMAudioUtil::playEffect("sound/home/title.mp3");
  Analytics::sendScreenEvent("dorvi2.0_cover");
}

void HomeScene::onEnterTransitionDidFinish() {
  StudioLayer::onEnterTransitionDidFinish();
  // The promotion is shown only if the flag was still false, and the exchange sets it in the same
  // step, so later entries that find it true skip the promotion.
  if (!std::exchange(_isFirstHome, true)) AdsManager::getInstance()->showAds(ADS_TYPE::CrossPromotion);
  if (!_diary) gotoNextScene();  // there is no lock to open
}

void HomeScene::onExit() {
  // The manager is shared and outlasts this scene, so it is left without a delegate here.
  KPXMoreGameManager::getInstance()->setDelegate(nullptr);
  StudioLayer::onExit();
}

bool HomeScene::onBackKeyDown() {
  Prompts::confirmQuit(*this);
  return true;
}

}  // namespace velmaroth
