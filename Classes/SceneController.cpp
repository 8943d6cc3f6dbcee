/*
 * Holds a loading scene on screen until a minimum time has passed, loading is reported complete
 * and the ad is reported closed, then moves on. Showing a scene through replaceScene or pushScene
 * resets the wait and starts a timer, whose ticks update the flags and try the move in
 * checkGotoNext. Outside callers feed the same flags through the setters, and past the maximum
 * time the timer sets them itself unless an ad is open.
 */
#include "Classes/SceneController.h"

#include "Classes/scene/LoadingScene.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"

namespace velmaroth {
namespace {

constexpr const char* kTimerKey = "controller";
constexpr float kCheckSeconds = 0.25f;
constexpr float kWhiteFadeSeconds = 0.5f;

/// The wait counts the turns of the wall clock's second, not the time that has passed.
std::chrono::sys_seconds wholeSecondsNow() {
  // A wait begun at 10.9 s is stored as 10, so at 12.0 s the count is 2 after just 1.1 s of real
  // time.
  return std::chrono::floor<std::chrono::seconds>(Device::current().now());
}

bool isOnLoadingScene() {
  return dynamic_cast<LoadingScene*>(Director::getInstance().getRunningScene()) != nullptr;
}

}  // namespace

SceneController* SceneController::getInstance() {
  static auto* instance = new SceneController;
  return instance;
}

void SceneController::replaceScene(Scene* scene) {
  Director::getInstance().replaceScene(scene);
  startWait();
}

void SceneController::pushScene(Scene* scene) {
  if (Director::getInstance().isInTransition() || isOnLoadingScene()) return;
  Director::getInstance().pushScene(scene);
  startWait();
}

void SceneController::replaceLoaing(Layer* layer) {
  replaceScene(TransitionFade::create(kWhiteFadeSeconds, getLoadingScene(layer), kWhite));
}

void SceneController::pushLoaing(Layer* layer) {
  pushScene(TransitionFade::create(kWhiteFadeSeconds, getLoadingScene(layer), kWhite));
}

Scene* SceneController::getLoadingScene(Layer* layer) {
  auto* scene = LoadingScene::create();
  scene->addLoadingLayer(layer);
  return scene;
}

void SceneController::startWait() {
  _minTimePassed = false;
  _adOnScreen = false;
  _adClosed = false;
  _waiting = true;
  _start = wholeSecondsNow();
  Scheduler::getInstance().schedule(*this, kTimerKey, Timing::every(kCheckSeconds),
                                    [this](float seconds) { timeCheckSchedule(seconds); });
}

void SceneController::setAdClose(bool closed) {
  _adClosed = closed;
  // Some other ad may come and go during the fade; the wait must still be able to give up on its own.
  if (closed) _adOnScreen = false;
}

void SceneController::timeCheckSchedule(float /*seconds*/) {
  if (!_waiting) return;
  const auto now = wholeSecondsNow();
  _start = std::min(_start, now);  // a clock that is set back must not hold the player here
  const auto count = static_cast<float>((now - _start).count());
  if (count >= _minSeconds) _minTimePassed = true;
  // With the default of 5 the wait gives up here, but an ad on screen holds this off until
  // setAdClose reports it closed.
  if (count >= _maxSeconds && !_adOnScreen) {
    _loadComplete = true;
    _adClosed = true;
  }
  checkGotoNext();
}

void SceneController::checkGotoNext() {
  // gotoNextScene stands last because it acts: it runs only once the three flags hold, and its
  // false during a fade keeps the timer going for another try 0.25 seconds later.
  if (!_minTimePassed || !_loadComplete || !_adClosed || !gotoNextScene()) return;
  Scheduler::getInstance().unschedule(*this, kTimerKey);
  _waiting = false;
}

bool SceneController::gotoNextScene() {
  Director& director = Director::getInstance();
  if (director.isInTransition()) return false;
  exitLoading();
  if (!isOnLoadingScene()) {
    logLine("当前场景不是LoadingScene类,直接调用popScene弹出");
    director.popScene();
    return true;
  }
  if (Scene* next = getNextScene()) {
    director.replaceScene(next);
  } else {
    // Without a factory, or when it gives null, the loading scene is popped and the scene it was
    // pushed over returns.
    director.popScene();
  }
  // Dropped after use, so a later wait that sets no factory pops instead of building this scene
  // again.
  _nextScene = nullptr;
  return true;
}

}  // namespace velmaroth
