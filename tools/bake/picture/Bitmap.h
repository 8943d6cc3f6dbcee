#pragma once

#include <cstdint>
#include <vector>

#include "tools/bake/picture/Box.h"

namespace bake {

/// Pixels as cairo draws them: premultiplied ARGB words, rows from the top. A new bitmap is clear.
class Bitmap final {
 public:
  Bitmap(int width, int height);

  [[nodiscard]] int width() const { return _width; }
  [[nodiscard]] int height() const { return _height; }
  [[nodiscard]] const std::vector<uint32_t>& pixels() const { return _pixels; }
  [[nodiscard]] uint32_t at(int x, int y) const { return _pixels[index(x, y)]; }
  uint32_t& at(int x, int y) { return _pixels[index(x, y)]; }

  /// The box around the pixels that are not clear.
  [[nodiscard]] Box coverage() const;

  /// A bitmap in which each pixel is the mean of `factor` by `factor` of these.
  [[nodiscard]] Bitmap shrunk(int factor) const;

 private:
  [[nodiscard]] size_t index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
  }

  int _width;
  int _height;
  std::vector<uint32_t> _pixels;
};

}  // namespace bake
