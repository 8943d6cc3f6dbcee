// The yardstick of frames: one translucent picture blended over the whole window. It talks to GL itself, so nothing
// that the renderer saves can shorten it.
#pragma once

#include "engine/graphics/Program.h"
#include "engine/graphics/Texture2D.h"

namespace velmaroth::bench {

class PlainLayer final {
 public:
  explicit PlainLayer(Size window);

  /// Draws the layer, with no clearing, and waits until it is finished.
  void draw() const;

 private:
  Size _window;
  Program _program;
  RefPtr<Texture2D> _texture;
};

}  // namespace velmaroth::bench
