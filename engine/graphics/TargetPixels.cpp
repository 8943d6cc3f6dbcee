/*
 * Turns pixels read from GL into an image, by reversing the order of the rows and then dividing
 * the alpha out, both in place.
 */
#include "engine/graphics/TargetPixels.h"

#include <algorithm>

namespace velmaroth {
namespace {

Color4B straighten(Color4B pixel) {
  if (pixel.a == kOpaque) return pixel;
  if (pixel.a == 0) return {};
  const auto scaled = [&](std::uint8_t channel) {
    // Rounds to nearest: 50 at alpha 100 gives 12800 / 100 = 128. The limit catches a channel
    // greater than its alpha.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

RefPtr<Image> TargetPixels::toImage() && {
  const auto row = [this](int index) { return _pixels.begin() + static_cast<std::ptrdiff_t>(index) * _width; };
  // With an odd height the middle row stays put.
  for (int top = 0; top < _height / 2; ++top) std::swap_ranges(row(top), row(top + 1), row(_height - 1 - top));
  std::ranges::transform(_pixels, _pixels.begin(), straighten);
  return RefPtr<Image>::adopt(new Image(_width, _height, std::move(_pixels)));
}

}  // namespace velmaroth
