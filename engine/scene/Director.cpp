/*
 * Runs one scene at a time, with a stack of suspended ones and a single pending change. Requests
 * are just recorded; `update` carries them out at the start of a frame, so a scene may ask to be
 * replaced from its own callbacks. A fade takes the place of the running scene until it is over,
 * and then its incoming scene does.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/action/Scheduler.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/TransitionFade.h"

namespace velmaroth {
namespace {

constexpr float kStallSeconds = 0.1f;

}  // namespace

Director& Director::getInstance() {
  static auto* instance = new Director;
  return *instance;
}

void Director::replaceScene(Scene* scene) {
  // A later request before the next frame overwrites this one, flag included.
  if (scene) _change = {scene, false};
}

void Director::pushScene(Scene* scene) {
  if (scene) _change = {scene, true};
}

void Director::popScene() {
  if (_suspended.empty()) {
    end();
    return;
  }
  // The pending change takes its reference before `pop_back` drops the stack's.
  replaceScene(_suspended.back());
  _suspended.pop_back();
}

void Director::stopAnimation() {
  TouchDispatcher::getInstance().cancelAll();
  _animating = false;
}

TransitionFade* Director::runningFade() const {
  return dynamic_cast<TransitionFade*>(_running.get());
}

bool Director::takesInput() const {
  return _running && _animating && !_change.scene && !isInTransition();
}

void Director::handleTouch(TouchPhase phase, int finger, Vec2 point) {
  TouchDispatcher& touches = TouchDispatcher::getInstance();
  if (!takesInput() || phase == TouchPhase::Cancelled) {
    // A finger that was claimed before input stopped is cancelled at its next event, whatever the
    // phase.
    touches.cancel(finger);
  } else if (phase == TouchPhase::Began) {
    touches.begin(*_running, finger, point);
  } else if (phase == TouchPhase::Moved) {
    touches.move(finger, point);
  } else {
    touches.end(finger, point);
  }
}

void Director::handleBackKey() {
  if (takesInput()) EventDispatcher::getInstance().dispatchBackKey();
}

void Director::update(float seconds) {
  if (!_animating) return;
  // With the default interval, a gap of 0.5 seconds counts as 1/60, so timers and actions do not
  // leap ahead.
  if (seconds > kStallSeconds) seconds = _interval;
  if (_change.scene) applyChange();
  TextureCache::getInstance().finishLoads();
  Scheduler::getInstance().update(seconds);
  if (TransitionFade* fade = runningFade()) {
    fade->update(seconds);
    if (fade->isOver()) finishFade();
  }
  Ref::drainPool();
}

void Director::applyChange() {
  // Emptied before any callback runs, so that a change requested from `onExit` or `onEnter` is
  // kept for the next frame.
  const Change change = std::exchange(_change, {});
  TouchDispatcher::getInstance().cancelAll();
  // Cuts a fade short, so that its incoming scene, not the fade, is what gets suspended or left
  // below.
  if (isInTransition()) finishFade();
  if (change.keepsRunningScene && _running) _suspended.push_back(_running);

  RefPtr<Scene> outgoing = std::exchange(_running, change.scene);
  if (TransitionFade* fade = runningFade()) {
    // The outgoing scene is not left until `finishFade`; the incoming one enters now but hears
    // that the transition is finished only then.
    fade->setOutgoing(outgoing);
    fade->getIncoming()->onEnter();
    return;
  }
  leave(outgoing);
  outgoing = nullptr;
  _running->onEnter();
  _running->onEnterTransitionDidFinish();
}

void Director::finishFade() {
  // Held here because reassigning `_running` may drop the last other reference to the fade.
  const RefPtr<TransitionFade> fade = runningFade();
  leave(fade->getOutgoing());
  _running = fade->getIncoming();
  fade->setOutgoing(nullptr);
  _running->onEnterTransitionDidFinish();
}

void Director::leave(Scene* scene) {
  if (!scene) return;
  scene->onExit();
  // A suspended scene keeps its actions and timers for its return.
  if (std::ranges::find(_suspended, scene, &RefPtr<Scene>::get) == _suspended.end()) scene->cleanup();
}

void Director::draw(Node* overlay) {
  Renderer& renderer = Renderer::getInstance();
  renderer.beginWindow(*_view);
  renderer.clear(Color4F::opaque(kBlack));
  if (_running) _running->drawAlone();
  if (overlay) overlay->drawAlone();
  renderer.endTarget();
}

RefPtr<Image> Director::takeScreenshot() {
  draw();
  Renderer& renderer = Renderer::getInstance();
  // `draw` has ended its target, so the window is begun again, without clearing, to read it.
  renderer.beginWindow(*_view);
  RefPtr<Image> image = renderer.readPixels();
  renderer.endTarget();
  return image;
}

void Director::shutDown() {
  TouchDispatcher::getInstance().cancelAll();
  // Cleared first, so that `leave` also cleans up a fade's outgoing scene that had been suspended.
  _suspended.clear();
  if (const TransitionFade* fade = runningFade()) {
    leave(fade->getOutgoing());
    leave(fade->getIncoming());
  } else {
    leave(_running);
  }
  _running = nullptr;
  _change = {};
  Scheduler::getInstance().shutDown();
  Ref::drainPool();
  // Comes last, once the scenes and the pool have let go of their textures.
  TextureCache::getInstance().removeUnusedTextures();
}

}  // namespace velmaroth
