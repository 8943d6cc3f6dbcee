// A node that shows a picture, stretched to its content size.
#pragma once

#include "engine/graphics/Blend.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace velmaroth {

struct UvRect;

class Sprite : public Node {
 public:
  Sprite() { setAnchorPoint(kAnchorMiddle); }

  /// A sprite that shows nothing yet.
  static Sprite* create() { return autoreleased<Sprite>(); }
  /// Null when the picture does not load, which is reported.
  static Sprite* create(const std::string& path) { return make<Sprite>(path); }
  /// Never null: when the picture does not load, that is reported and the sprite shows nothing.
  static Sprite* createOrBlank(const std::string& path);
  static Sprite* createWithTexture(Texture2D* texture) { return createWithSpriteFrame(SpriteFrame::whole(texture)); }
  static Sprite* createWithSpriteFrame(const SpriteFrame& frame);

  bool init(const std::string& path) { return setTexture(path); }

  // Each of these gives the sprite the size of its new picture.
  /// A picture that does not load is reported, changes nothing and gives false.
  bool setTexture(const std::string& path);
  void setTexture(Texture2D* texture) { setSpriteFrame(SpriteFrame::whole(texture)); }
  void setSpriteFrame(const SpriteFrame& frame);

  Texture2D* getTexture() const { return _frame.texture; }
  const SpriteFrame& getSpriteFrame() const { return _frame; }

  bool isFlippedX() const { return _flippedX; }
  void setFlippedX(bool flipped) { _flippedX = flipped; }
  void setFlippedY(bool flipped) { _flippedY = flipped; }
  BlendFunc getBlendFunc() const { return _blend; }
  void setBlendFunc(BlendFunc blend) { _blend = blend; }
  /// When true only the middle third of the picture stretches, on each axis, and its corners keep their size.
  void setNineSliced(bool sliced) { _nineSliced = sliced; }

  /// Draws only the part of the sprite between these fractions of its size, counted from the lower left.
  void drawPart(Renderer& renderer, const DrawState& state, const Rect& fractions) const;
  /// Whether the solid body of its picture is drawn at the point, in world space: not clear there, nor only a glow or a
  /// shadow. A nine-sliced sprite is judged as if its picture were stretched whole.
  bool showsBodyAt(Vec2 worldPoint) const;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void drawPiece(Renderer& renderer, const DrawState& state, const Rect& fractions, const Rect& area) const;
  void drawSlices(Renderer& renderer, const DrawState& state) const;
  /// Of the part of the texture that the whole sprite shows, as it is flipped.
  UvRect getFrameUv() const;

  SpriteFrame _frame;
  BlendFunc _blend = kBlendPremultiplied;
  bool _flippedX = false;
  bool _flippedY = false;
  bool _nineSliced = false;
};

}  // namespace velmaroth
