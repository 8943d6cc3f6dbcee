// A picture that nodes can be drawn into, and a node that shows it, centred on its position.
#pragma once

#include <memory>

#include "engine/core/BackgroundJob.h"
#include "engine/graphics/Framebuffer.h"
#include "engine/graphics/TargetPixels.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

/// The texture keeps GL's rows, bottom first: the node's own sprite is flipped, and a sprite made from the texture is
/// upside down until it is flipped too.
class RenderTexture final : public Node {
 public:
  /// A clear picture of one pixel a point, each side cut to a whole number; null when that leaves nothing.
  /// Clipping nodes need the stencil.
  static RenderTexture* create(Size size, Stencil stencil = Stencil::No) { return make<RenderTexture>(size, stencil); }
  bool init(Size size, Stencil stencil);

  Sprite* getSprite() const { return _sprite; }
  Texture2D* getTexture() const { return _framebuffer->getTexture(); }

  /// Draws a node and its children with its own transform, not its ancestors'. The picture is complete on return.
  void drawNode(Node& node);
  /// Everything drawn between these two lands in the picture.
  void begin();
  void end();
  void clear(Color4F color = {});

  /// The picture, upright.
  RefPtr<Image> newImage();
  /// Writes the picture, with its alpha, into the writable folder. The file is complete on return.
  bool saveToFile(const std::string& name);
  /// The same, with only the copying of the pixels done now: the picture is made and written on a thread of its own,
  /// and the job tells whether the file was written. What it logs waits for the job to be taken. `ended` is as for a
  /// `BackgroundJob`.
  BackgroundJob<bool> saveToFileInBackground(const std::string& name, std::function<void()> ended = {});

 private:
  TargetPixels copyPixels();

  std::unique_ptr<Framebuffer> _framebuffer;
  RefPtr<Sprite> _sprite;
};

}  // namespace velmaroth
