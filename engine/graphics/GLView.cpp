/*
 * Cuts the surface to a playable shape once, at construction, then fits that shape into whatever
 * size the surface has later.
 */
#include "engine/graphics/GLView.h"

#include <algorithm>

namespace velmaroth {
namespace {

constexpr float kWidestShape = 3.f / 4;
constexpr float kNarrowestShape = 9.f / 21;

// A surface of 1920x1080 gives 810x1080, and one of 1080x2640 gives 1080x2520.
Size playableFrame(Size surface) {
  return {std::min(surface.width, surface.height * kWidestShape),
          std::min(surface.height, surface.width / kNarrowestShape)};
}

}  // namespace

GLView::GLView(std::string name, Size surface)
    : _name(std::move(name)), _surface(surface), _frame(playableFrame(surface)), _visible(_frame) {}

Rect GLView::getViewport() const {
  const float scale = std::min(_surface.width / _frame.width, _surface.height / _frame.height);
  const Size size{std::round(_frame.width * scale), std::round(_frame.height * scale)};
  const Vec2 corner = (_surface - size).centre();
  return {{std::floor(corner.x), std::floor(corner.y)}, size};
}

Vec2 GLView::toWorld(Vec2 pixel) const {
  const Rect viewport = getViewport();
  // Pixels count down from the top, the viewport up from the bottom. In the bars the fractions
  // fall below 0 or above 1.
  const Vec2 inside = Vec2{pixel.x, _surface.height - pixel.y} - viewport.origin;
  return _visible.at({inside.x / viewport.size.width, inside.y / viewport.size.height});
}

}  // namespace velmaroth
