// Relates the game's visible area, in points, to the pixels of the surface that it is drawn on.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace velmaroth {

struct GLContextAttributes {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 0;
  int stencilBits = 8;
};

class GLView final : public Ref {
 public:
  static constexpr Size kDefaultFrame{640, 960};

  GLView(std::string name, Size surface);
  static GLView* create(const std::string& name, Size surface = kDefaultFrame) {
    return autoreleased<GLView>(name, surface);
  }

  const std::string& getName() const { return _name; }
  /// The pixels that the game had at launch: the surface, cut to a shape between 3:4 and 9:21.
  Size getFrameSize() const { return _frame; }

  Size getVisibleSize() const { return _visible; }
  void setVisibleSize(Size points) { _visible = points; }

  Size getSurfaceSize() const { return _surface; }
  /// After a resize the visible area keeps its shape and is scaled, with bars.
  void setSurfaceSize(Size pixels) { _surface = pixels; }

  /// Where the visible area lies on the surface, in pixels from its lower-left corner.
  Rect getViewport() const;
  /// The world point under a pixel that is counted from the surface's top-left corner.
  Vec2 toWorld(Vec2 pixel) const;

 private:
  std::string _name;
  Size _surface;
  Size _frame;
  Size _visible;
};

}  // namespace velmaroth
