// A texture that can be drawn into. It keeps GL's rows, bottom first.
#pragma once

#include "engine/graphics/Texture2D.h"

namespace velmaroth {

enum class Stencil : bool { No, Yes };

class Framebuffer final {
 public:
  /// The pixels are undefined until they are cleared.
  Framebuffer(int width, int height, Stencil stencil);
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer();

  unsigned getName() const { return _name; }
  Texture2D* getTexture() const { return _texture; }

 private:
  RefPtr<Texture2D> _texture;
  unsigned _name = 0;
  unsigned _stencil = 0;
};

}  // namespace velmaroth
