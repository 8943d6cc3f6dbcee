#include "Classes/sprites/NailDecoSprite.h"

#include <array>

#include "engine/core/Log.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {

bool NailDecoSprite::isHasDecoSelect = false;

NailDecoSprite::~NailDecoSprite() {
  setTouchEnable(false);
}

bool NailDecoSprite::init(const std::string& path) {
  if (!Sprite::init(path)) return false;
  initData(path);
  return true;
}

void NailDecoSprite::initData(const std::string& path) {
  _imagePath = path;
  removeChild(_highlight);
  _highlight = addGhost();
  if (!_maskImage) _maskImage = StickerMask::read();
}

void NailDecoSprite::setTouchEnable(bool enable) {
  if (isHeld()) isHasDecoSelect = false;
  letGoOfAll();
  removeTouchListener(_touchListener);
  _touchListener = enable ? &addTouchListener(Swallow::Yes) : nullptr;
  if (!enable) return;
  _touchListener->onBegan = [this](Touch& touch) { return touchBegan(touch); };
  _touchListener->onMoved = [this](Touch& touch) { touchMoved(touch); };
  _touchListener->onEnded = [this](Touch& touch) { touchEnded(touch); };
  _touchListener->onCancelled = [this](Touch& touch) { touchcancel(touch); };
}

Rect NailDecoSprite::getViewRect() const {
  Vec2 scale{1, 1};
  for (const Node* node = this; node; node = node->getParent()) {
    scale = {scale.x * node->getScaleXY().x, scale.y * node->getScaleXY().y};
  }
  const Rect box = getBoundingBox();
  logLine("sticker box: %f, %f, %f, %f", box.minX(), box.minY(), box.size.width, box.size.height);
  const Vec2 corner = convertToWorldSpace({});
  return Rect::around(std::array{corner, corner + getContentSize().at(scale)});
}

bool NailDecoSprite::touchBegan(Touch& touch) {
  if (getParent() && !getParent()->isShown()) return false;
  if (isHeld()) return grab(touch);
  if (isHasDecoSelect || !grab(touch)) return false;
  isHasDecoSelect = true;
  showHighlight();
  if (!_touchBeginEffect.empty()) CMAudioUtil::playEffect(_touchBeginEffect);
  return true;
}

void NailDecoSprite::touchEnded(Touch& touch) {
  if (!letGo(touch)) return;
  isHasDecoSelect = false;
  _highlight->setVisible(false);
  const bool outside = _maskImage && _maskImage->isOutside(getMiddle());

  const RefPtr<Node> alive = this;  // either callback may remove the sticker
  if (dropInRectCallBack && _activeRect.contains(touch.getLocation())) std::exchange(dropInRectCallBack, nullptr)();
  if (outside && outOfAreaCallBack) {
    _maskImage.reset();
    outOfAreaCallBack(this);
  }
}

Vec2 NailDecoSprite::getMiddle() const {
  // Judged by a corner, a sticker laid wholly on the garment would go and one hanging mostly off it would stay,
  // by the way it leans over the edge. Its middle is where a child sees it lie.
  const Vec2 middle = getBoundingBox().centre();
  return getParent() ? getParent()->convertToWorldSpace(middle) : middle;
}

void NailDecoSprite::touchcancel(Touch& touch) {
  if (letGo(touch)) isHasDecoSelect = false;
}

void NailDecoSprite::showHighlight() {
  // The owner may have given the sticker another picture since it was made.
  _highlight->setSpriteFrame(getSpriteFrame());
  _highlight->setPosition(getContentCentre());
  _highlight->setVisible(true);
}

}  // namespace velmaroth
