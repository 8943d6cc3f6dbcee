/*
 * Sets up the layer and a single touch listener, whose handlers pass the course of a touch on to
 * the owner's callback.
 */
#include "Classes/sprites/TouchLayer.h"

#include "Classes/component/depends/NodeTouch.h"

namespace velmaroth {

bool TouchLayer::init(Size size, Color4B color) {
  setFill(color);
  setContentSize(size);
  setIgnoreAnchorPointForPosition(false);

  TouchListener& listener = addTouchListener(Swallow::No);
  listener.onBegan = [this](Touch& touch) {
    // A refused touch is not followed, so the other handlers run only for touches that began in
    // the box.
    if (!isTouchInBox(*this, touch)) return false;
    send(TouchEventType::Began);
    return true;
  };
  listener.onMoved = [this](Touch&) { send(TouchEventType::Moved); };
  listener.onEnded = [this](Touch& touch) {
    if (isTouchInBox(*this, touch)) send(TouchEventType::EndedInside);
  };
  listener.onCancelled = [this](Touch&) { send(TouchEventType::Cancelled); };
  return true;
}

}  // namespace velmaroth
