/*
 * Reports touches that begin inside a rectangle of the armature's own space to one callback, and
 * moves the armature when dragging is on. `onTouchBegan` starts the long touch timing, and both
 * the end and the cancel stop it.
 */
#include "Classes/sprites/CGArmature.h"

#include "engine/scene/Layer.h"

namespace velmaroth {
namespace {

constexpr Color4B kDebugColor{255, 0, 0, 180};
constexpr int kDebugOrder = 200;

}  // namespace

bool CGArmature::init(const std::string& name, const Rect& touchRect) {
  if (!Armature::init(name)) return false;
  _touchRect = touchRect;
  bindTouchHandlers(this, Swallow::Yes, &CGArmature::onTouchBegan, &CGArmature::onTouchMoved, &CGArmature::onTouchEnded,
                    &CGArmature::onTouchCancelled);
  return true;
}

void CGArmature::setTouchRect(const Rect& rect) {
  _touchRect = rect;
  // The red layer is a separate node with its own place and size, so it has to be laid out again.
  if (_debugging) initDebugLayer();
}

void CGArmature::setDebugMode(bool debugging) {
  if (debugging) initDebugLayer();
  _debugging = debugging;
}

void CGArmature::initDebugLayer() {
  // The layer is made once and then reused, so repeated calls only move and resize it.
  if (!_debugLayer) {
    _debugLayer = LayerColor::create(kDebugColor);
    addChild(_debugLayer, kDebugOrder);
  }
  _debugLayer->setPosition(_touchRect.origin);
  _debugLayer->setContentSize(_touchRect.size);
}

bool CGArmature::onTouchBegan(Touch& touch) {
  if (!isInTouchRect(touch)) return false;
  send(TouchEventType::Began);
  startLongTouch(this);
  return true;
}

void CGArmature::onTouchMoved(Touch& touch) {
  // With dragging off, which is how the constructor leaves it, no `Moved` event is sent either.
  if (!getDragAble()) return;
  follow(*this, touch, touch.getPreviousLocation());
  send(TouchEventType::Moved);
}

void CGArmature::onTouchEnded(Touch& touch) {
  stopLongTouch(this);
  send(TouchEventType::Ended);
  // A release therefore sends two events, `Ended` first and then where it happened. A cancelled
  // touch sends just one.
  send(isInTouchRect(touch) ? TouchEventType::EndedInside : TouchEventType::EndedOutside);
}

void CGArmature::onTouchCancelled(Touch& /*touch*/) {
  stopLongTouch(this);
  send(TouchEventType::Cancelled);
}

}  // namespace velmaroth
