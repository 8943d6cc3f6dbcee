// Knows roughly where a picture is not clear, so that drawing can leave the rest out.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace velmaroth {

class InkMap final {
 public:
  /// Knows nothing: it finds ink everywhere, so that drawing leaves nothing out, and a solid body nowhere, so that no
  /// clear part of a rendered picture is taken for something to hold.
  InkMap() = default;
  /// Of 255, the least alpha of a picture's solid body. A glow or a shadow is fainter: the diary key's is at most nine
  /// tenths opaque.
  static constexpr std::uint8_t kSolidAlpha = 242;
  explicit InkMap(const Image& image);

  /// The part of the box outside which filtering can only give clear pixels; nothing when that is all of it. Both are
  /// in texture coordinates.
  std::optional<Rect> trim(const Rect& box) const;
  /// Whether the picture's own body lies at that point, in texture coordinates: its pixel there is all but opaque, as
  /// no glow, shadow or soft edge around a thing is. Outside the picture, or where nothing is known, it is not.
  bool isSolidAt(Vec2 uv) const;

 private:
  Size _pixels;
  int _columns = 0;
  int _rows = 0;
  std::vector<std::uint8_t> _cells;   ///< 0 for a clear one
  std::vector<std::uint64_t> _solid;  ///< a bit by pixel, rows from the top
};

}  // namespace velmaroth
