// Points, sizes, rectangles and transforms, in design points with y up.
#pragma once

#include <cmath>
#include <span>

namespace velmaroth {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegreesPerRadian = 57.29578f;

struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return std::hypot(x, y); }
  float distance(Vec2 other) const { return (*this - other).length(); }
  /// Radians, counter-clockwise from the x axis.
  float angle() const { return std::atan2(y, x); }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;
};

inline constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

struct Size {
  float width = 0;
  float height = 0;

  /// The point at these fractions of the width and height, as an anchor names it.
  constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
  constexpr Vec2 centre() const { return at(kAnchorMiddle); }

  constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
  constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;
};

/// A rectangle contains its edges.
struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect centredOn(Vec2 centre, Size size) { return {centre - size.centre(), size}; }
  /// The smallest rectangle that holds all the points; the zero rectangle for none.
  static Rect around(std::span<const Vec2> points);

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return origin + size.centre(); }

  constexpr bool contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
  }
  constexpr bool intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
  }
  Rect intersection(const Rect& other) const;
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// Maps a point to `xAxis * x + yAxis * y + offset`.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset;

  /// Scales, then turns by `degrees` clockwise, then moves to `position`.
  static Affine from(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 apply(Vec2 point) const { return turn(point) + offset; }
  /// The upright box around the mapped rectangle.
  Rect boxOf(const Rect& rect) const;
  /// A transform that has collapsed maps everything back to a point far outside any node.
  Affine inverse() const;
  /// First `inner`, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.offset)};
  }
};

}  // namespace velmaroth
