/*
 * Moves a node that reaches beyond the visible area, widened by the margins, back to the limit it
 * crossed.
 */
#include "Classes/sprites/touch/PushBack.h"

#include "engine/scene/Director.h"

namespace velmaroth {

void PushBack::setAdjustPosOffset(float top, float bottom, float left, float right) {
  _lowMargins = {left, bottom};
  _highMargins = {right, top};
}

void PushBack::adjustPostion() {
  if (!_needed) return;
  const auto extentOf = [](Size size) { return size.at({1, 1}); };
  // A left margin of 20 puts the limit at -20.
  const Vec2 low = -_lowMargins;
  const Vec2 high = extentOf(Director::getInstance().getVisibleSize()) + _highMargins;
  const Rect box = _node->getBoundingBox();
  const Vec2 scale = _node->getScaleXY();
  // An armature's bounds lie around its origin, not beside it, so the edges are counted from the bounds.
  const Rect bounds = _node->getLocalBounds();
  const Vec2 toLowEdges = bounds.origin - _node->getContentSize().at(_node->getAnchorPoint());
  const Vec2 toHighEdges = toLowEdges + extentOf(bounds.size);

  Vec2 position = _node->getPosition();
  // Each axis is corrected on its own, and at most one side of it, the low one first.
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    if (box.origin.*axis * scale.*axis < low.*axis) {
      // With a width of 100, a centred anchor and a scale of 2, the left edge lies 100 before the
      // position, so a limit of 0 gives x 100.
      position.*axis = low.*axis - toLowEdges.*axis * scale.*axis;
    } else if ((box.origin + extentOf(box.size)).*axis > high.*axis) {
      position.*axis = high.*axis - toHighEdges.*axis * scale.*axis;
    }
  }
  _node->setPosition(position);
}

}  // namespace velmaroth
