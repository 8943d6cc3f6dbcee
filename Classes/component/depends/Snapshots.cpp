/*
 * Takes pictures by moving the nodes themselves for a moment: each is placed, drawn and put back
 * before the next one. `centred` and `framed` differ just in the placing step they hand to
 * `drawPlaced`, and `scaled` frames a single sprite.
 */
#include "Classes/component/depends/Snapshots.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace velmaroth::snapshot {
namespace {

/// Draws each node where `place` puts it, and puts it back.
RenderTexture* drawPlaced(const std::vector<Node*>& nodes, Size size, const std::function<void(Node&)>& place) {
  RenderTexture* picture = RenderTexture::create(size, Stencil::Yes);
  if (!picture) return nullptr;
  for (Node* node : nodes) {
    if (!node) continue;
    // A placing step may change these four properties and no others, since nothing else is
    // restored.
    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    const Vec2 scale = node->getScaleXY();
    const bool placedByCorner = node->isIgnoreAnchorPointForPosition();
    place(*node);
    picture->drawNode(*node);
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->setScale(scale.x, scale.y);
    node->setIgnoreAnchorPointForPosition(placedByCorner);
  }
  return picture;
}

}  // namespace

float scaleToCover(Size size) {
  const Size visible = Director::getInstance().getVisibleSize();
  // The larger ratio wins, so neither side falls short: 1000 x 500 against a visible 500 x 500
  // gives 2.
  return std::max(size.width / visible.width, size.height / visible.height);
}

RenderTexture* centred(const std::vector<Node*>& nodes, Size size, float scale) {
  return drawPlaced(nodes, size, [&](Node& node) {
    node.setIgnoreAnchorPointForPosition(false);
    node.setAnchorPoint(kAnchorMiddle);
    node.setPosition(size.centre());
    node.setScale(scale);
  });
}

RenderTexture* framed(const std::vector<Node*>& nodes, const Rect& area) {
  // With the origin at (100, 50), a node at (130, 70) is drawn at (30, 20).
  return drawPlaced(nodes, area.size, [&](Node& node) { node.setPosition(node.getPosition() - area.origin); });
}

Sprite* scaled(Sprite* sprite, float scale, Caller caller) {
  if (!sprite) {
    caller.report("");
    return nullptr;
  }
  sprite->setAnchorPoint({});
  sprite->setPosition({});
  sprite->setScale(scale);
  const RenderTexture* picture = framed({sprite}, {{}, sprite->getContentSize() * scale});
  if (!picture) return nullptr;
  Sprite* copy = Sprite::createWithTexture(picture->getTexture());
  // A render texture holds its picture upside down, so the flip sets it upright.
  copy->setFlippedY(true);
  return copy;
}

}  // namespace velmaroth::snapshot
