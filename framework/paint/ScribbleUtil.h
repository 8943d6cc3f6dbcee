// Reading a picture by points.
#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace velmaroth::ScribbleUtil {

/// The colour at a point counted from the image's lower-left corner; outside it, that of the nearest edge.
inline Color4B getColorAt(const Image& image, Vec2 point) {
  const auto index = [](float place, int count) {
    return static_cast<int>(std::max(0.f, std::min(place, static_cast<float>(count - 1))));
  };
  return image.getPixel(index(point.x, image.getWidth()),
                        index(static_cast<float>(image.getHeight()) - point.y, image.getHeight()));
}

/// The alpha at such a point; 0 outside the image, and for no image.
inline std::uint8_t getAlphaInside(const Image* image, Vec2 point) {
  if (!image) return 0;
  const Rect bounds{{}, {static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())}};
  return bounds.contains(point) ? getColorAt(*image, point).a : 0;
}

}  // namespace velmaroth::ScribbleUtil
