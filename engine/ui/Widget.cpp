/*
 * Turns the events of one touch into a press, a click or a cancel. Each event is offered to the
 * ancestors first; when one takes the touch over, this widget sees a single `Cancelled` and then
 * nothing more of it.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Notify.h"

namespace velmaroth {

Widget::Widget() : _listener(&addTouchListener(Swallow::Yes)) {
  setAnchorPoint(kAnchorMiddle);
  setTouchEnabled(false);
  _listener->onBegan = [this](Touch& touch) {
    // A second finger is refused while the first is down.
    if (_held || !accepts(touch.getLocation())) return false;
    handle(TouchPhase::Began, touch);
    return true;
  };
  _listener->onMoved = [this](Touch& touch) { handle(TouchPhase::Moved, touch); };
  _listener->onEnded = [this](Touch& touch) { handle(TouchPhase::Ended, touch); };
  _listener->onCancelled = [this](Touch& touch) { handle(TouchPhase::Cancelled, touch); };
}

// Climbs to the root, because a hidden or disabled ancestor, or a clipping one that the point
// misses, rules the touch out as well.
bool Widget::accepts(Vec2 worldPoint) const {
  for (const Node* node = this; node; node = node->getParent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (!node->isVisible() || (widget && !widget->_enabled)) return false;
    if (widget && widget->isClipping() && !widget->hitTest(worldPoint)) return false;
  }
  return hitTest(worldPoint);
}

void Widget::handle(TouchPhase phase, Touch& touch) {
  _held = phase == TouchPhase::Began || phase == TouchPhase::Moved;
  if (phase == TouchPhase::Began) _takenOver = false;
  // Comes before the early return, so that an ancestor that took the touch over still hears its
  // later moves and its end.
  const bool takenNow = offerToAncestors(phase, touch);
  if (_takenOver) return;
  if (takenNow) {
    _takenOver = true;
    phase = TouchPhase::Cancelled;
  }

  const bool inside = _enabled && hitTest(touch.getLocation());
  _pressed = _held && !_takenOver && inside;
  onTouch(phase, touch);
  const bool clicked = phase == TouchPhase::Ended && inside;
  // A release outside is reported as `Cancelled`, although `onTouch` has just been given `Ended`.
  report(phase == TouchPhase::Ended && !clicked ? TouchPhase::Cancelled : phase);
  if (clicked) onClick();
}

bool Widget::offerToAncestors(TouchPhase phase, Touch& touch) {
  bool taken = false;
  for (Node* node = getParent(); node; node = node->getParent()) {
    auto* widget = dynamic_cast<Widget*>(node);
    // Those further out have heard the touch begin too, and would otherwise wait for its end for ever.
    if (widget) taken |= widget->onInnerTouch(taken ? TouchPhase::Cancelled : phase, touch);
  }
  return taken;
}

void Widget::report(TouchPhase phase) {
  notify(_onTouch, *this, phase);
}

}  // namespace velmaroth
