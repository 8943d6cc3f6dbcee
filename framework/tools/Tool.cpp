/*
 * Builds a tool from its table row as three sprites stacked in one node, and does the geometry
 * between those sprites and the finger. The constructor centres the pictures and records their
 * places of rest. Later the touch that is set on the tool steers the use sprite and the point
 * where effects appear.
 */
#include "framework/tools/Tool.h"

#include <optional>

#include "engine/action/Actions.h"

namespace velmaroth {
namespace {

constexpr int kNormalZ = 10;
constexpr int kSelectZ = 20;
constexpr int kUseZ = 30;

Sprite* spriteOf(const std::string& path) {
  return path.empty() ? Sprite::create() : Sprite::createOrBlank(path);
}

}  // namespace

Tool::Tool(ToolRow row)
    : _row(std::move(row)),
      _normal(spriteOf(_row.defaultImg)),
      _select(spriteOf(_row.selectImg)),
      _use(spriteOf(_row.useImg)) {
  setTag(_row.tag);
  setAnchorPoint(kAnchorMiddle);
  setContentSize(_normal->getContentSize());

  _normal->setPosition(getContentCentre());
  _select->setPosition(getContentCentre());
  _use->setAnchorPoint(_row.dragPoint);
  // Moving the anchor to the drag point would shift the picture, so the position moves by the same
  // distance and the picture stays centred. For a 100 by 100 sprite dragged at (0.5, 0) the shift
  // is (0, -50).
  _use->setPosition(getContentCentre() + _use->getContentSize().at(_row.dragPoint - kAnchorMiddle));
  _select->setVisible(false);
  _use->setVisible(false);
  addChild(_normal, kNormalZ);
  addChild(_select, kSelectZ);
  addChild(_use, kUseZ);
  saveOriginPos();
}

Rect Tool::getShownBox() const {
  std::optional<Rect> box;
  for (const Sprite* sprite : {_normal.get(), _select.get(), _use.get()}) {
    if (!sprite->isVisible() || sprite->getOpacity() == 0 || !sprite->getTexture()) continue;
    box = box ? box->united(sprite->getBoundingBox()) : sprite->getBoundingBox();
  }
  return box.value_or(Rect{});
}

void Tool::addSlefChild(Node* child, bool centred) {
  if (child && centred) child->setPosition(getContentCentre());
  addChild(child);
}

void Tool::saveOriginPos() {
  _originDefault = _normal->getPosition();
  _originSelect = _select->getPosition();
  _originUse = _use->getPosition();
}

void Tool::stopToolAction() {
  stopAllActions();
  for (Sprite* sprite : {_normal.get(), _select.get(), _use.get()}) sprite->stopAllActions();
}

ActionPtr Tool::moveToFinger(float seconds) {
  // The start is fixed when the action is made, but the finger is read at each step, so t = 1
  // lands on its latest place.
  return tween(seconds, [this, from = _use->getPosition()](float t) {
    if (_touch) _use->setPosition(from + (convertToNodeSpace(_touch->getLocation()) - from) * t);
  });
}

Vec2 Tool::getActionPoint() const {
  return (_touch ? _touch->getLocation() : convertToWorldSpace(_use->getPosition())) + reachTo(_row.actionPoint);
}

Vec2 Tool::reachTo(Vec2 fractions) const {
  // Measured from the anchor: with the anchor at (0.5, 0.5), the fractions (0.5, 1) of a sprite 80
  // high reach (0, 40) before the transform.
  return _use->getNodeToWorldTransform().turn(_use->getContentSize().at(fractions - _use->getAnchorPoint()));
}

}  // namespace velmaroth
