// A linked pair of shaders. All programs take the same vertices and map points to the target the same way.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace velmaroth {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color4B color;  ///< premultiplied
};

class Program final {
 public:
  /// The fragment shader is given `uv`, `color` and `place` (0 to 1 across the target), and texture 0 as `picture`.
  explicit Program(const char* fragmentShader);

  /// Makes this the program in use, for a target that is this many points large.
  void use(Size target) const;
  /// Points the program's attributes at the vertices.
  static void feed(const Vertex* vertices);

  // These set a uniform of the program in use.
  void set(const char* name, float value) const;
  void set(const char* name, const Rect& value) const;
  void setSampler(const char* name, int unit) const;

 private:
  unsigned _name = 0;
  int _targetSize = -1;
};

}  // namespace velmaroth
