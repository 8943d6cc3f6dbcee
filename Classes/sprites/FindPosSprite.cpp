/*
 * A sprite that can be dragged within a range and logs its position when it is let go. With a
 * click callback set it stays in place and answers the release with that callback instead.
 */
#include "Classes/sprites/FindPosSprite.h"

#include "Classes/component/depends/NodeTouch.h"
#include "Classes/sprites/touch/TouchHandling.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace velmaroth {

FindPosSprite* FindPosSprite::create(const std::string& path) {
  return createWithSpriteFrame(SpriteFrame::whole(TextureCache::getInstance().requireImage(path)));
}

FindPosSprite* FindPosSprite::createWithSpriteFrame(const SpriteFrame& frame) {
  auto* sprite = autoreleased<FindPosSprite>();
  sprite->setSpriteFrame(frame);
  sprite->initTouchEvent();
  return sprite;
}

void FindPosSprite::initTouchEvent() {
  // The end handler is bound twice, so a cancelled touch is treated like a release.
  bindTouchHandlers(this, Swallow::Yes, &FindPosSprite::onTouchBegan, &FindPosSprite::onTouchMoved,
                    &FindPosSprite::onTouchEnded, &FindPosSprite::onTouchEnded);
  _range = {{}, Director::getInstance().getVisibleSize()};
}

bool FindPosSprite::onTouchBegan(Touch& touch) {
  if (!isVisible() || !_enabled) return false;
  // Kept so that `onTouchEnded` can undo a change of order made during the touch.
  _orderAtStart = getLocalZOrder();
  return isTouchInBox(*this, touch);
}

void FindPosSprite::onTouchMoved(Touch& touch) {
  if (!_enabled) return;
  const Vec2 position = getPosition() + touch.getDelta();
  // A step that leaves the range is dropped whole, not clamped: with a range 640 wide, a step of
  // 10 from x 635 leaves the sprite at 635.
  if (!_range.contains(position)) {
    logLine("==== out of range ====");
  } else if (!_onClick) {
    setPosition(position);
    notify(_onMove);
  }
}

void FindPosSprite::onTouchEnded(Touch& /*touch*/) {
  if (!_enabled) return;
  setLocalZOrder(_orderAtStart);
  logLine("Vec2(%.f, %.f)", getPosition().x, getPosition().y);
  notify(_onClick ? _onClick : _onEnd);
}

}  // namespace velmaroth
