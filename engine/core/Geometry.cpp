/*
 * Computes boxes around points and rectangles, and builds and inverts transforms. Joined and
 * mapped rectangles are both reduced to their corners and handed to `Rect::around`.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>

namespace velmaroth {

Rect Rect::around(std::span<const Vec2> points) {
  if (points.empty()) return {};
  // Starting from a real point keeps the zero origin out of the box.
  Vec2 low = points.front();
  Vec2 high = low;
  for (const Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
  const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
  // Rectangles that lie apart get no negative size: spans 0 to 2 and 5 to 6 give low 5, high 2 and
  // width 0.
  return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Rect::united(const Rect& other) const {
  return around(std::array{origin, Vec2{maxX(), maxY()}, other.origin, Vec2{other.maxX(), other.maxY()}});
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
  const float radians = degrees / kDegreesPerRadian;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // With y up these signs turn clockwise: at 90 degrees (1, 0) goes to (0, -1).
  return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::boxOf(const Rect& rect) const {
  return Rect::around(std::array{apply(rect.origin), apply({rect.maxX(), rect.minY()}),
                                 apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})});
}

Affine Affine::inverse() const {
  constexpr float kFarAway = -1e6f;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
  Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The inverse axes must be set first, since the offset is undone by turning it through them.
  result.offset = -result.turn(offset);
  return result;
}

}  // namespace velmaroth
