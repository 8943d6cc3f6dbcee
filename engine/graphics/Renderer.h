// Gathers what is drawn into batches and sends them to GL, onto the window or into a framebuffer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Blend.h"
#include "engine/graphics/Framebuffer.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Program.h"
#include "engine/graphics/TargetPixels.h"

namespace velmaroth {

/// The part of a texture that is shown, from the corner drawn top left to the one drawn bottom right.
struct UvRect {
  Vec2 topLeft{0, 0};
  Vec2 bottomRight{1, 1};

  constexpr Vec2 at(Vec2 fractions) const {
    return {topLeft.x + (bottomRight.x - topLeft.x) * fractions.x,
            topLeft.y + (bottomRight.y - topLeft.y) * fractions.y};
  }
  constexpr UvRect flippedX() const { return {{bottomRight.x, topLeft.y}, {topLeft.x, bottomRight.y}}; }
  constexpr UvRect flippedY() const { return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}; }
  bool operator==(const UvRect&) const = default;
};

class Renderer final {
 public:
  /// Needs an open `GLWindow`.
  static Renderer& getInstance();

  /// Drawing goes to the newest target until `endTarget`. Targets nest.
  void beginWindow(const GLView& view);
  void beginTarget(const Framebuffer& framebuffer);
  void endTarget();
  /// In points.
  Size getTargetSize() const { return _targets.back().size; }
  void clear(Color4F color);
  /// What the target holds, upright. For the window that includes any bars.
  RefPtr<Image> readPixels();
  /// The same, with only the part that waits for GL done now.
  TargetPixels copyPixels();

  void drawPicture(Texture2D& texture, const Affine& transform, const Rect& area, const UvRect& uv, Color4B color,
                   BlendFunc blend = kBlendPremultiplied);
  void drawColor(const Affine& transform, const Rect& area, Color4B color);
  void drawTriangles(Texture2D& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                     BlendFunc blend = kBlendPremultiplied);
  /// Sends the open batch to GL.
  void flush();
  /// Waits until GL has drawn everything that it was sent.
  static void finish();

  /// Limits drawing to a rectangle of the target. Gives the former limit, for `restoreClip`.
  Rect narrowClip(const Rect& area);
  void restoreClip(const Rect& former);

  /// What is drawn from here to `applyMask` is not shown, but marks a shape. Below a threshold of 1 only the pixels
  /// whose alpha is above it count.
  void beginMask(float alphaThreshold);
  /// Limits drawing to the marked shape, or to all outside it, until `endMask`. Masks nest up to eight deep.
  void applyMask(bool inverted);
  void endMask();

 private:
  struct Target {
    unsigned framebuffer = 0;
    Size surface;   ///< pixels
    Rect viewport;  ///< pixels
    Size size;      ///< points
    Rect clip;      ///< points
    int maskDepth = 0;
    unsigned maskPattern = 0;  ///< the stencil bits that let a pixel through
  };

  Renderer();
  void push(const Target& target);
  void useTarget() const;
  void useClip() const;
  void useMasks() const;
  /// Whether a clear pixel, drawn now with this blend, would change nothing.
  bool ignoresClearPixels(BlendFunc blend) const;
  void batch(Texture2D& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
             BlendFunc blend);
  bool isOutOfSight(std::span<const Vertex> vertices) const;

  Program _plain;
  Program _flat;
  Program _alphaTested;
  RefPtr<Texture2D> _white;
  std::vector<Target> _targets;
  std::optional<float> _maskThreshold;  ///< set while a mask is being marked

  RefPtr<Texture2D> _texture;
  BlendFunc _blend;
  std::vector<Vertex> _vertices;
  std::vector<std::uint16_t> _indices;
  std::vector<std::uint16_t> _inkedIndices;  ///< of the mesh being drawn
};

}  // namespace velmaroth
