// A bar that shows more of its sprite as its percentage grows.
#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace velmaroth {

class ProgressTimer final : public Node {
 public:
  explicit ProgressTimer(Sprite& sprite);
  static ProgressTimer* create(Sprite& sprite) { return autoreleased<ProgressTimer>(sprite); }

  float getPercentage() const { return _percentage; }
  void setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.f, 100.f); }
  /// The point that the bar grows from, in fractions of its size.
  void setMidpoint(Vec2 midpoint) { _midpoint = midpoint; }
  /// 1 on an axis along which the bar grows, 0 on one that is always full.
  void setBarChangeRate(Vec2 rate) { _changeRate = rate; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  RefPtr<Sprite> _sprite;
  float _percentage = 0;
  Vec2 _midpoint = kAnchorMiddle;
  Vec2 _changeRate{1, 1};
};

}  // namespace velmaroth
