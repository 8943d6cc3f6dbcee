/*
 * Turns a touch into a series of events for the owner's callback. The picture is kept as pixel
 * data beside the texture, because the start of a touch is judged by its alpha.
 */
#include "Classes/sprites/ShapButtonE.h"

#include "Classes/component/depends/NodeTouch.h"
#include "framework/paint/ScribbleUtil.h"

namespace velmaroth {
namespace {

// Alpha must be above this, so 26 is the faintest that takes a touch.
constexpr std::uint8_t kFaintAlpha = 25;

}  // namespace

bool ShapButtonE::init(const std::string& path) {
  if (!Sprite::init(path)) return false;
  bindTouchHandlers(this, Swallow::Yes, &ShapButtonE::onTouchBegan, &ShapButtonE::onTouchMoved,
                    &ShapButtonE::onTouchEnded, &ShapButtonE::onTouchCanceled);
  initImageData(path);
  return true;
}

void ShapButtonE::setTextureAndImageData(const std::string& path) {
  // The pixels change only along with the texture, so that the touchable shape stays that of the
  // picture shown.
  if (setTexture(path)) initImageData(path);
}

bool ShapButtonE::isTouchInImage(const Touch& touch) const {
  return ScribbleUtil::getAlphaInside(_image, convertToNodeSpace(touch.getLocation())) > kFaintAlpha;
}

bool ShapButtonE::onTouchBegan(Touch& touch) {
  if (!isTouchInBox(*this, touch) || !isTouchInImage(touch)) return false;
  send(TouchEventType::Began);
  startLongTouch(this, _longTouchSeconds);
  return true;
}

void ShapButtonE::onTouchEnded(Touch& touch) {
  // Stopped before anything is sent, so that no `LongTouch` can follow `Ended`.
  stopLongTouch(this);
  send(TouchEventType::Ended);
  send(isTouchInBox(*this, touch) ? TouchEventType::EndedInside : TouchEventType::EndedOutside);
}

void ShapButtonE::onTouchCanceled(Touch& /*touch*/) {
  stopLongTouch(this);
  send(TouchEventType::Cancelled);
}

}  // namespace velmaroth
