/*
 * A rectangle kept as corner and size, with the sums for padding, rounding and joining done on its
 * edges.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace bake {

/// A rectangle with y down.
struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  static Box between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }

  [[nodiscard]] double right() const { return left + width; }
  [[nodiscard]] double bottom() const { return top + height; }
  // A negative size also counts, as `between` gives for swapped edges.
  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }

  [[nodiscard]] Box padded(double pad) const { return between(left - pad, top - pad, right() + pad, bottom() + pad); }

  // Never cuts anything off: edges at 1.2 and 3.5 go to 1 and 4.
  [[nodiscard]] Box roundedOut() const {
    return between(std::floor(left), std::floor(top), std::ceil(right()), std::ceil(bottom()));
  }

  // Empty boxes are passed over, or a default one would stretch the result to the origin.
  [[nodiscard]] Box joined(const Box& other) const {
    if (empty() || other.empty()) {
      return empty() ? other : *this;
    }
    return between(std::min(left, other.left), std::min(top, other.top), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
  }
};

}  // namespace bake
