/*
 * Holds the pixel work behind `Bitmap`: finding the box that is drawn on, and scaling down by
 * averaging squares.
 */
#include "tools/bake/picture/Bitmap.h"

namespace bake {
namespace {

// Averages the four bytes of the words separately. Starting at half the count rounds to nearest:
// 0, 0, 1 and 1 give (2 + 2) / 4 = 1.
uint32_t meanOfSquare(const Bitmap& bitmap, int left, int top, int side) {
  const auto count = static_cast<uint32_t>(side * side);
  uint32_t mean = 0;
  for (const uint32_t shift : {0U, 8U, 16U, 24U}) {
    uint32_t sum = count / 2;
    for (int y = top; y < top + side; ++y) {
      for (int x = left; x < left + side; ++x) {
        sum += (bitmap.at(x, y) >> shift) & 0xffU;
      }
    }
    mean |= (sum / count) << shift;
  }
  return mean;
}

}  // namespace

// `index(0, height)` is width times height. It reads `_width`, which must therefore be declared
// before `_pixels`.
Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(index(0, height)) {}

// With nothing drawn, the right edge stays left of the left one, and the box counts as empty.
Box Bitmap::coverage() const {
  int left = _width;
  int top = _height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (at(x, y) != 0) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = y + 1;
      }
    }
  }
  return Box::between(left, top, right, bottom);
}

// A remainder is cut off: 7 columns shrunk by 2 give 3, without the last.
Bitmap Bitmap::shrunk(int factor) const {
  Bitmap small(_width / factor, _height / factor);
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      small.at(x, y) = meanOfSquare(*this, x * factor, y * factor, factor);
    }
  }
  return small;
}

}  // namespace bake
