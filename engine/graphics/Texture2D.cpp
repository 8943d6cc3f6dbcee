#include "engine/graphics/Texture2D.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

#include "engine/graphics/GLWindow.h"

namespace velmaroth {
namespace {

constexpr int kStripRows = 64;

std::size_t totalBytes = 0;

Color4B premultiply(Color4B pixel) {
  if (pixel.a == kOpaque) return pixel;
  if (pixel.a == 0) return {};
  const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

bool hasExtension(const char* name) {
  return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name) != nullptr;
}

}  // namespace

Texture2D::~Texture2D() {
  discard();
}

bool Texture2D::initWithImage(const Image* image) {
  if (!image || image->getPixels().empty()) return false;
  const auto pixels = image->getPixels();
  const bool opaque = std::ranges::all_of(pixels, [](Color4B pixel) { return pixel.a == kOpaque; });
  if (opaque) {
    upload(image->getWidth(), image->getHeight(), pixels.data());
  } else {
    uploadPremultiplied(*image);
    _ink = InkMap(*image);
  }
  _opaque = opaque;
  return true;
}

void Texture2D::initBlank(int width, int height) {
  upload(width, height, nullptr);
}

void Texture2D::prepareForShrinking() {
  static const bool kCanShrinkAnySize = hasExtension("GL_OES_texture_npot");
  static const bool kCanLimitCopies = hasExtension("GL_APPLE_texture_max_level");
  if (isEmpty() || _hasSmallerCopies || !kCanShrinkAnySize) return;
  _hasSmallerCopies = true;
  glBindTexture(GL_TEXTURE_2D, _name);
  // At a third of its size GL would enlarge the quarter copy, which blurs; the half copy is enough.
  if (kCanLimitCopies) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 1);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

std::size_t Texture2D::liveBytes() {
  return totalBytes;
}

void Texture2D::upload(int width, int height, const Color4B* pixels) {
  discard();
  _width = width;
  _height = height;
  totalBytes += sizeof(Color4B) * _width * _height;
  glGenTextures(1, &_name);
  glBindTexture(GL_TEXTURE_2D, _name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// A strip at a time, since a second copy of a large picture costs more than the arithmetic.
void Texture2D::uploadPremultiplied(const Image& image) {
  initBlank(image.getWidth(), image.getHeight());
  const auto width = static_cast<std::size_t>(_width);
  std::vector<Color4B> strip(width * kStripRows);
  for (int top = 0; top < _height; top += kStripRows) {
    const int rows = std::min(kStripRows, _height - top);
    std::ranges::transform(image.getPixels().subspan(width * top, width * rows), strip.begin(), premultiply);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, _width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}

void Texture2D::discard() {
  if (_name != 0 && GLWindow::isOpen()) glDeleteTextures(1, &_name);
  totalBytes -= sizeof(Color4B) * _width * _height;
  _name = 0;
  _width = _height = 0;
  _opaque = _hasSmallerCopies = false;
  _ink = {};
}

}  // namespace velmaroth
