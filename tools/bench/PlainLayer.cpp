/*
 * Builds a window-sized picture of one translucent colour once, and then blends it over the window
 * as a single textured quad. Each draw sets its own program, blending and texture, and ends with
 * glFinish, so a clock around it covers the GPU's work too.
 */
#include "tools/bench/PlainLayer.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/graphics/Blend.h"

namespace velmaroth::bench {
namespace {

constexpr Color4B kHaze{200, 120, 160, 128};
constexpr Color4B kUntinted = premultiplied(kWhite, 1);

}  // namespace

PlainLayer::PlainLayer(Size window)
    : _window(window),
      _program("void main() { gl_FragColor = texture2D(picture, uv) * color; }"),
      _texture(RefPtr<Texture2D>::adopt(new Texture2D)) {
  const int width = static_cast<int>(window.width);
  const int height = static_cast<int>(window.height);
  const Image haze(width, height, std::vector(static_cast<std::size_t>(width) * height, kHaze));
  _texture->initWithImage(&haze);
}

void PlainLayer::draw() const {
  // uv.y runs against the window's y: uv {0, 1} lands at _window.at({0, 0}).
  const auto corner = [this](Vec2 uv) { return Vertex{_window.at({uv.x, 1 - uv.y}), uv, kUntinted}; };
  const std::array quad{corner({0, 1}), corner({1, 1}), corner({0, 0}), corner({1, 0})};
  _program.use(_window);
  kBlendPremultiplied.use();
  glBindTexture(GL_TEXTURE_2D, _texture->getName());
  Program::feed(quad.data());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, quad.size());
  glFinish();
}

}  // namespace velmaroth::bench
