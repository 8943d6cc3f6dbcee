/*
 * Translates touch phases into events for the owner, and has the base class report on its
 * rectangles after a drag and at a release. No phase tests where the finger went down.
 */
#include "Classes/sprites/MoveIconSprite.h"

#include "Classes/component/depends/NodeTouch.h"

namespace velmaroth {

bool MoveIconSprite::init(const std::string& path) {
  if (!Sprite::init(path)) return false;
  bindTouchHandlers(this, Swallow::No, &MoveIconSprite::touchBegan, &MoveIconSprite::touchMoved,
                    &MoveIconSprite::touchEnded, &MoveIconSprite::touchCanceled);
  return true;
}

void MoveIconSprite::onEnter() {
  ResponseRectSprite::onEnter();
  if (getParent()) setResponsePoint(getAnchorPoint());
}

bool MoveIconSprite::touchBegan(Touch& touch) {
  // The switch is asked again in each phase, so turning it off during a touch silences the rest of
  // that touch.
  if (!getEventAble()) return false;
  setPosition(convertToParentSpace(touch.getLocation()));
  return true;
}

void MoveIconSprite::touchMoved(Touch& touch) {
  if (!getEventAble() || !getDragAble()) return;
  dragWith(touch);
  send(TouchEventType::Moved);
  reportRectsAfterMove();
}

void MoveIconSprite::touchEnded(Touch& touch) {
  if (!getEventAble()) return;
  send(TouchEventType::Ended);
  // A release sends two events, `Ended` and then where it happened; a cancelled touch sends one
  // and reports no rectangle.
  send(isTouchInBox(*this, touch) ? TouchEventType::EndedInside : TouchEventType::EndedOutside);
  reportRectAtEnd();
}

void MoveIconSprite::touchCanceled(Touch& /*touch*/) {
  if (getEventAble()) send(TouchEventType::Cancelled);
}

}  // namespace velmaroth
