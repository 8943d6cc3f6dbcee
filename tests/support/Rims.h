// The rims of a box, for pressing or laying things just inside and just outside each of them.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace velmaroth {

struct Rim {
  const char* name;
  Vec2 middle;
  Vec2 outward;  ///< one point long

  /// The point this far out of the box from the rim's middle; a negative way is inside.
  Vec2 out(float way) const { return middle + outward * way; }
};

/// Left, right, bottom and top, so that each pair holds opposite rims.
inline std::array<Rim, 4> rimsOf(const Rect& box) {
  const Vec2 centre = box.centre();
  return {Rim{"left", {box.minX(), centre.y}, {-1, 0}}, Rim{"right", {box.maxX(), centre.y}, {1, 0}},
          Rim{"bottom", {centre.x, box.minY()}, {0, -1}}, Rim{"top", {centre.x, box.maxY()}, {0, 1}}};
}

}  // namespace velmaroth
