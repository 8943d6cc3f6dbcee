/*
 * Hands pictures to GL as premultiplied textures and keeps count of their memory. Pixels arrive
 * either prepared beforehand, which needs no GL, or as an untouched image that is premultiplied on
 * the way. Both routes end in `upload`, which drops the former texture and its state, so the
 * opacity and ink are set after it. A half-size copy for shrinking can be added later from what GL
 * holds.
 */
#include "engine/graphics/Texture2D.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

#include "engine/graphics/GLWindow.h"

namespace velmaroth {
namespace {

constexpr int kStripRows = 64;

// Counts the full-size pixels only: `upload` adds them and `discard` takes them off, while smaller
// copies are left out.
std::size_t totalBytes = 0;

bool isSolid(Color4B pixel) {
  return pixel.a == kOpaque;
}

Color4B premultiply(Color4B pixel) {
  if (pixel.a == kOpaque) return pixel;
  if (pixel.a == 0) return {};
  const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

// GL ES 2 cannot read a texture directly, so it is attached to a passing framebuffer. The former
// binding is put back, or later drawing would miss its target.
std::vector<std::uint32_t> readBack(GLuint texture, int width, int height) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

/// The mean of each two by two pixels, worked out for two channels at a time.
std::vector<std::uint32_t> halved(const std::vector<std::uint32_t>& pixels, int width, int height) {
  // Picks two channels with eight spare bits above each, so a sum of at most 4 * 255 + 2 = 1022
  // does not spill into its neighbour. The values 10, 10, 11 and 11 give (42 + 2) / 4 = 11. The
  // second masking removes the bits that the division pushes down from the upper channel.
  constexpr std::uint32_t kEveryOther = 0x00ff00ff;
  constexpr std::uint32_t kRounding = 0x00020002;
  std::vector<std::uint32_t> result;
  result.reserve(pixels.size() / 4);
  // An odd last row or column is left out, which matches the size GL expects of the next level: 5
  // becomes 2.
  for (int row = 0; row + 1 < height; row += 2) {
    for (int column = 0; column + 1 < width; column += 2) {
      const std::uint32_t* corner = &pixels[row * width + column];
      const auto mean = [&](unsigned shift) {
        const auto at = [&](int offset) { return corner[offset] >> shift & kEveryOther; };
        return ((at(0) + at(1) + at(width) + at(width + 1) + kRounding) / 4 & kEveryOther) << shift;
      };
      result.push_back(mean(0) | mean(8));
    }
  }
  return result;
}

bool hasExtension(const char* name) {
  return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name) != nullptr;
}

}  // namespace

Texture2D::~Texture2D() {
  discard();
}

Texture2D::Pixels Texture2D::prepare(RefPtr<Image> image) {
  Pixels pixels{.image = std::move(image)};
  if (!pixels.image) return pixels;
  const std::span<Color4B> all = pixels.image->getPixels();
  pixels.opaque = std::ranges::all_of(all, isSolid);
  if (!pixels.opaque) {
    // The ink is mapped before the alpha is multiplied in, so that it sees the same pixels as in
    // `initWithImage`.
    pixels.ink = InkMap(*pixels.image);
    std::ranges::transform(all, all.begin(), premultiply);
  }
  return pixels;
}

bool Texture2D::initWithPixels(Pixels pixels) {
  if (!pixels.image || pixels.image->getPixels().empty()) return false;
  // Has to come before the two fields below, since it resets them.
  upload(pixels.image->getWidth(), pixels.image->getHeight(), pixels.image->getPixels().data());
  _opaque = pixels.opaque;
  _ink = std::move(pixels.ink);
  return true;
}

bool Texture2D::initWithImage(const Image* image) {
  if (!image || image->getPixels().empty()) return false;
  const auto pixels = image->getPixels();
  const bool opaque = std::ranges::all_of(pixels, isSolid);
  if (opaque) {
    upload(image->getWidth(), image->getHeight(), pixels.data());
  } else {
    uploadPremultiplied(*image);
    _ink = InkMap(*image);
  }
  _opaque = opaque;
  return true;
}

bool Texture2D::isSolidAt(Vec2 uv) const {
  if (_opaque) return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
  return _ink.isSolidAt(uv);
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
  // A picture one pixel wide or high has no two by two blocks to average, so it takes the other
  // way.
  if (kCanLimitCopies && _width > 1 && _height > 1) {
    // At a third of its size GL would enlarge a quarter copy, which blurs; the half copy is enough. It is worked out
    // here, since software GL would stop to compile shaders for it in every run.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 1);
    glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA, _width / 2, _height / 2, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halved(readBack(_name, _width, _height), _width, _height).data());
  } else {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // Takes the nearest level and smooths within it. At a third of the size the level is log2(3) =
  // 1.58, which rounds to 2, the quarter copy, unless the limit holds it at 1.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

std::size_t Texture2D::liveBytes() {
  return totalBytes;
}

void Texture2D::upload(int width, int height, const Color4B* pixels) {
  // The old size must still be in place here, for its bytes to be taken off the total.
  discard();
  _width = width;
  _height = height;
  totalBytes += sizeof(Color4B) * _width * _height;
  glGenTextures(1, &_name);
  glBindTexture(GL_TEXTURE_2D, _name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // GL ES 2 without the extension for odd sizes draws such textures only when they are clamped.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// A strip at a time, since a second copy of a large picture costs more than the arithmetic.
void Texture2D::uploadPremultiplied(const Image& image) {
  // Leaves the new texture bound, and the strips below are written to that binding.
  initBlank(image.getWidth(), image.getHeight());
  const auto width = static_cast<std::size_t>(_width);
  std::vector<Color4B> strip(width * kStripRows);
  for (int top = 0; top < _height; top += kStripRows) {
    // The last strip may be shorter: a height of 150 goes up as 64, 64 and 22 rows.
    const int rows = std::min(kStripRows, _height - top);
    std::ranges::transform(image.getPixels().subspan(width * top, width * rows), strip.begin(), premultiply);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, _width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}

void Texture2D::discard() {
  // Once the window is closed no GL call is made, but the count and the fields are still reset. On
  // an empty texture the size is 0, so a repeated call changes nothing.
  if (_name != 0 && GLWindow::isOpen()) glDeleteTextures(1, &_name);
  totalBytes -= sizeof(Color4B) * _width * _height;
  _name = 0;
  _width = _height = 0;
  _opaque = _hasSmallerCopies = false;
  _ink = {};
}

}  // namespace velmaroth
