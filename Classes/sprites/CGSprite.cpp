/*
 * Turns raw touches into events for the owner: begin, click, long touch, move and end, along with
 * the rects that the sprite comes near. `touchBegan` decides whether the touch is taken and plans
 * the click check, and the end and the cancel share `finishTouch`. The sprite's picture is also
 * kept as an image, so that touches can be tested against its pixels.
 */
#include "Classes/sprites/CGSprite.h"

#include "Classes/component/depends/NodeTouch.h"
#include "framework/paint/ScribbleUtil.h"

namespace velmaroth {
namespace {

constexpr float kClickSeconds = 0.15f;
constexpr float kClickTravel = 5;
constexpr std::uint8_t kFaintAlpha = 15;

}  // namespace

bool CGSprite::init(const std::string& path) {
  if (!Sprite::init(path)) return false;
  bindTouchHandlers(this, Swallow::Yes, &CGSprite::touchBegan, &CGSprite::touchMoved, &CGSprite::touchEnded,
                    &CGSprite::touchCanceled);
  setResponsePoint(getAnchorPoint());
  initImageData(path);
  return true;
}

void CGSprite::setTextureAndImage(const std::string& path) {
  if (setTexture(path) && _pixelAble) initImageData(path);
}

bool CGSprite::isTouchInImage(Vec2 point) const {
  // An alpha of 15 still counts as empty and 16 as part of the picture, so faint edges do not take
  // touches.
  return ScribbleUtil::getAlphaInside(_image, point) > kFaintAlpha;
}

int CGSprite::isContainRect() const {
  const Vec2 centre = getBoundingBox().centre();
  return findRect([&](const Rect& rect) { return rect.centre().distance(centre) <= _closeDistance; });
}

// Reports only the change between no close rect and one. Going straight from rect 1 to rect 2
// sends nothing, and the later `Far` names rect 1.
void CGSprite::checkRectCloseEvent() {
  if (!rectEventCallback) return;
  const int id = isContainRect();
  if (id != kNoRect && _closeId == kNoRect) {
    _closeId = id;
    report(id, RectEventType::Close);
  } else if (id == kNoRect && _closeId != kNoRect) {
    report(std::exchange(_closeId, kNoRect), RectEventType::Far);
  }
}

bool CGSprite::touchBegan(Touch& touch) {
  if (!getEventAble() || !isVisible() || !isTouchInBox(*this, touch)) return false;
  if (_pixelAble && !isTouchInImage(convertToNodeSpace(touch.getLocation()))) return false;

  const bool mayClick = !_pixelAble;
  if (mayClick) holdAt(*this, convertToParentSpace(touch.getLocation()));
  send(TouchEventType::Began, &touch);
  startLongTouch(this);
  if (mayClick) {
    _touchEnded = false;
    // Recorded after the hold and the `Began` callback, so that a shift made by either is not
    // counted as travel.
    _startPosition = getPosition();
    schedule("click", Timing::once(kClickSeconds), [this](float seconds) { clickCall(seconds); });
  }
  return true;
}

void CGSprite::touchMoved(Touch& touch) {
  if (!getEventAble()) return;
  if (getDragAble()) dragWith(touch);
  send(TouchEventType::Moved, &touch);
  reportRectsAfterMove();
  checkRectCloseEvent();
}

void CGSprite::touchEnded(Touch& touch) {
  if (!finishTouch()) return;
  send(TouchEventType::Ended, &touch);
  send(isTouchInBox(*this, touch) ? TouchEventType::EndedInside : TouchEventType::EndedOutside, &touch);
  reportRectAtEnd();
  adjustPostion();
}

void CGSprite::touchCanceled(Touch& touch) {
  if (!finishTouch()) return;
  send(TouchEventType::Cancelled, &touch);
  adjustPostion();
}

bool CGSprite::finishTouch() {
  // Set even when events are off, because the planned click check reads it.
  _touchEnded = true;
  stopLongTouch(this);
  return getEventAble();
}

void CGSprite::clickCall(float /*seconds*/) {
  // Runs 0.15 seconds after the start of the touch. A finger still down or a sprite more than 5
  // units away makes it no click.
  if (_touchEnded && getPosition().distance(_startPosition) <= kClickTravel) send(TouchEventType::Click, nullptr);
}

}  // namespace velmaroth
