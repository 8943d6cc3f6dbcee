/*
 * Keeps the list of fingers that hold the sprite and turns their movement into a drag or a pinch.
 * Subclasses pass a touch through `grab`, `follow` and `letGo` in that order. One held finger
 * moves the sprite by the way it has come; two scale and turn it against the state saved in
 * `_pinch`.
 */
#include "Classes/sprites/GestureSprite.h"

#include <algorithm>

#include "Classes/component/depends/NodeTouch.h"
#include "engine/core/Log.h"

namespace velmaroth {
namespace {

constexpr std::size_t kPinchFingers = 2;
constexpr float kShortestSpan = 1;
constexpr std::uint8_t kGhostOpacity = 60;
constexpr float kGhostGlobalZ = 1;

}  // namespace

// The anchor is a fraction of the size, so an empty sprite is left alone: a point 50 into a width
// of 200 gives 0.25. Setting the position to the same point afterwards cancels the shift that the
// new anchor would cause.
void GestureSprite::achorMagic(Vec2 worldPoint) {
  const Size size = getContentSize();
  if (size.width <= 0 || size.height <= 0) return;
  const Vec2 local = convertToNodeSpace(worldPoint);
  setAnchorPoint({local.x / size.width, local.y / size.height});
  setPosition(convertToParentSpace(worldPoint));
}

// The copy takes the picture of this moment; a later change of picture has to be passed on to it.
Sprite* GestureSprite::addGhost() {
  Sprite* ghost = Sprite::createWithSpriteFrame(getSpriteFrame());
  ghost->setPosition(getContentCentre());
  ghost->setGlobalZOrder(kGhostGlobalZ);
  ghost->setOpacity(kGhostOpacity);
  ghost->setVisible(false);
  addChild(ghost);
  return ghost;
}

bool GestureSprite::grab(Touch& touch) {
  if (!isHeld()) {
    if (!getWorldBox().contains(touch.getLocation())) return false;
    _touches.emplace_back(&touch);
    _followedTo = touch.getLocation();
    setLocalZOrder(getLocalZOrder());
    achorMagic(touch.getLocation());
    return true;
  }
  const bool taken = _touches.size() < kPinchFingers;
  // A touch that is already held is not added twice, since `letGo` and `getSpan` count on distinct
  // fingers.
  if (taken && _touches.front() != &touch) _touches.emplace_back(&touch);
  startPinch();
  return taken;
}

void GestureSprite::follow(const Touch& touch) {
  if (_touches.size() == kPinchFingers) {
    pinch();
  } else if (isHeld()) {
    // The old point is swapped out as the new one goes in, so a caller may skip small moves and
    // lose none of the way.
    const Vec2 from = std::exchange(_followedTo, touch.getLocation());
    moveWithFinger(*this, from, _followedTo);
  }
}

bool GestureSprite::letGo(Touch& touch) {
  // False also answers a touch that never held the sprite.
  if (std::erase(_touches, &touch) == 0) return false;
  if (!isHeld()) return true;
  _followedTo = _touches.front()->getLocation();  // what it covered in the pinch is no drag
  logLine("the sticker is turned by %.0f degrees", getRotation());
  return false;
}

void GestureSprite::pinch() {
  // Two fingers on one point have neither a distance nor a direction: the pinch begins once they part.
  if (_pinch.span.length() < kShortestSpan) {
    startPinch();
    return;
  }
  const Vec2 span = getSpan();
  // A pinch begun at scale 0.8 with the fingers 100 apart gives 1.2 at 150; at 200 the product is
  // 1.6, which the default maximum cuts to 1.2.
  setScale(std::min(std::max(_pinch.scale * span.length() / _pinch.span.length(), _minScale), _maxScale));
  setRotation(_pinch.rotation - (span.angle() - _pinch.span.angle()) * kDegreesPerRadian);
}

}  // namespace velmaroth
