/*
 * Builds the village screen from its layout and turns the release of a sign into a change of
 * scene. `initElements` gives each sign it finds a tag, and `choose` uses that tag to look up the
 * activity, so the table's order has to match the names of the signs in the layout. A schedule
 * calls `fadeUpdate` to start the signs blinking one by one, with a member counter as its place in
 * the order. A choice locks the screen, plays the sounds and enters the activity only after a
 * delay.
 */
#include "Classes/scene/MapScene.h"

#include <array>

#include "Classes/SceneEnterController.h"
#include "Classes/component/Prompts.h"
#include "Classes/component/depends/GameHelper.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/services/Analytics.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

// `voice` is also the stem of a sound file under `map/`, so changing the text changes which file
// is played.
struct Activity {
  const char* voice;
  void (SceneEnterController::*enter)();
};

/// A sign's name and tag are the number of its activity, from 1.
constexpr std::array kActivities{
    Activity{"Hair Salon", &SceneEnterController::enterHairSalonSceneWithCross},
    Activity{"Dressup", &SceneEnterController::enterDressSceneWithCross},
    Activity{"Makeup", &SceneEnterController::enterMakeUpSceneWithCross},
    Activity{"Knitting", &SceneEnterController::enterKnitSceneWithCross},
    Activity{"Love Letter Make", &SceneEnterController::enterLetterSceneWithCross},
};

constexpr std::array kBlinkOrder{"4", "3", "1", "2", "5"};  // the order in which the activities lead to one another
constexpr float kBlinkStaggerSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkPauseSeconds = 3;
constexpr float kChoiceSeconds = 1.5f;  // long enough to hear the activity's name

constexpr Vec2 kCharacterPlace{308, 200};
constexpr Vec2 kCompanionsPlace{320, 260};
constexpr int kCompanionsZ = 20;

void sparkleOn(Node& sign) {
  auto* sparkles = ParticleSystem::create("particle/map_enter4.plist");
  if (sparkles) sparkles->setPosition(sign.getContentCentre());
  sign.addChild(sparkles);
}

void announce(const Activity& activity) {
  CMAudioUtil::playEffect(format("map/%s.mp3", activity.voice));
  CMAudioUtil::playEffect("bgmsound/got.mp3");
}

}  // namespace

bool MapScene::init() {
  if (!initWithCSBFile("chose.csb")) return false;
  initElements();
  initAnimation();
  addButtonBar();
  return true;
}

void MapScene::initElements() {
  auto* village = Sprite::createOrBlank("bg/map.png");
  village->setAnchorPoint({});
  addToBgLayer(village);

  auto* companions = Sprite::create("content/bg/wupin.png");
  CMVisibleRect::setPosition(companions, kCompanionsPlace);
  addToContentLayer(companions, kCompanionsZ);

  // A sign that the layout lacks is skipped, and the others keep their numbers. The sign named "3"
  // gets the tag 3, which `choose` turns into index 2, the make-up.
  for (int number = 1; number <= std::ssize(kActivities); ++number) {
    auto* sign = findView<Button>(std::to_string(number));
    if (!sign) continue;
    sign->setVisible(true);
    sign->setTag(number);
    sign->setTouchCallback(onRelease([this, sign] { choose(*sign); }));
  }
  // The count is tied to the length of the order, because `fadeUpdate` moves its index on without
  // wrapping and `at` throws past the end.
  schedule("blink", Timing::every(kBlinkStaggerSeconds, kBlinkOrder.size()),
           [this](float seconds) { fadeUpdate(seconds); });
}

void MapScene::initAnimation() {
  _character = SkeletonAnimation::create("animation/map/skeleton.json", "animation/map/skeleton.atlas");
  if (!_character) return;
  _character->setName("heroine");
  CMVisibleRect::setPosition(_character, kCharacterPlace);
  addToContentLayer(_character);
  _character->addAnimation(0, "choose1", Loop::Yes);
}

void MapScene::addButtonBar() {
  _buttonBar = UIButtonLayer::create();
  _buttonBar->setMapBtnVisable(false);
  _buttonBar->setNextBtnVisable(false);
  _buttonBar->setCameraBtnVisable(false);
  addToUILayer(_buttonBar);
}

void MapScene::fadeUpdate(float /*seconds*/) {
  // The index moves on even when the sign is missing, which leaves that half second empty instead
  // of stopping the rest.
  if (Node* sign = findView(kBlinkOrder.at(_blinkingSigns++))) {
    // A cycle lasts 0.5 + 3 = 3.5 seconds for each sign, so the stagger holds. The five starts
    // span 2 seconds, the last blink ends at 2.5, and the first sign blinks again at 3.5.
    sign->runAction(repeatForever(sequence({blink(kBlinkSeconds, 1), delay(kBlinkPauseSeconds)})));
  }
}

void MapScene::choose(Button& sign) {
  const Activity& activity = kActivities.at(sign.getTag() - 1);
  // The lock covers the 1.5 seconds of waiting, in which another release would queue a second
  // entry.
  GameHelper::lockScreen();
  if (_character) _character->addAnimation(0, "choose2", Loop::Yes);
  logLine("touch ~~~ %d", sign.getTag());
  sparkleOn(sign);
  announce(activity);
  // The reference stays valid during the wait because the table has static storage.
  runAction(after(kChoiceSeconds, [&activity] { std::invoke(activity.enter, SceneEnterController::getInstance()); }));
}

void MapScene::onEnter() {
  StudioLayer::onEnter();
  CMAudioUtil::playBackGroundMusic("sound/bgmsound/Friends.mp3");
  Analytics::sendScreenEvent("dorvi2.0_map");
}

void MapScene::onEnterTransitionDidFinish() {
  StudioLayer::onEnterTransitionDidFinish();
  _buttonBar->playEnterAction();
}

bool MapScene::onBackKeyDown() {
  Prompts::confirmLeaveToHome(*this);
  return true;
}

}  // namespace velmaroth
