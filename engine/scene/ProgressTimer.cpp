/*
 * Draws the part of a sprite that a percentage uncovers.
 */
#include "engine/scene/ProgressTimer.h"

namespace velmaroth {

ProgressTimer::ProgressTimer(Sprite& sprite) : _sprite(&sprite) {
  setAnchorPoint(kAnchorMiddle);
  setContentSize(sprite.getContentSize());
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
  // At 25 percent, rate (1, 0) and midpoint (0, 0.5), hidden is (0.75, 0), which leaves the left
  // quarter at full height.
  const Vec2 hidden = _changeRate * (1 - _percentage / 100);
  _sprite->drawPart(renderer, state, {{hidden.x * _midpoint.x, hidden.y * _midpoint.y}, {1 - hidden.x, 1 - hidden.y}});
}

}  // namespace velmaroth
