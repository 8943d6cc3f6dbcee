// The pixels of a drawing target as GL gives them: premultiplied, rows from the bottom. Reading them has to wait for
// GL, but making a picture of them need not, so that part may be left to another thread.
#pragma once

#include <vector>

#include "engine/graphics/Image.h"

namespace velmaroth {

class TargetPixels final {
 public:
  TargetPixels(int width, int height, std::vector<Color4B> pixels)
      : _width(width), _height(height), _pixels(std::move(pixels)) {}

  /// The picture, upright and with straight alpha. It touches nothing shared, so it may be made on any thread.
  RefPtr<Image> toImage() &&;

 private:
  int _width;
  int _height;
  std::vector<Color4B> _pixels;
};

}  // namespace velmaroth
