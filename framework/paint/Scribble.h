// A painter: a brush, what it lays, and how. It paints strokes into any render texture.
#pragma once

#include "engine/scene/RenderTexture.h"

namespace velmaroth {

class Scribble final {
 public:
  enum class BrushType {
    Replace = 0,  ///< the paint takes the place of what is there; an anti-aliased brush lays it over instead
    Over = 1,
    Glaze = 2,  ///< as `Over`, with the paint weighed by its own alpha once more
    Erase = 3,  ///< keeps paint in proportion to the brush's alpha
  };

  /// A picture that does not load is reported, and leaves the brush's picture as it was.
  void useBrush(const std::string& path, BrushType type, float scale);
  BrushType getBrushType() const { return _type; }
  /// Keeps the brush's picture.
  void setBrushType(BrushType type) { _type = type; }
  /// A solid brush lays this share of its paint with each stamp; any other lays it as its picture says.
  void setBrushSolid(bool solid, float strength) { _brushStrength = solid ? strength : 1; }
  void setBrushAntiAliased(bool antiAliased) { _antiAliased = antiAliased; }
  /// Where the brush is fainter than this, it leaves the canvas alone.
  void setBrushAlphaTestValue(float alpha) { _alphaTest = alpha; }

  /// The picture that strokes reveal, stretched over the canvas. One that does not load is reported and changes
  /// nothing.
  void useTarget(const std::string& path);
  void useTargetColor(Color4F color);
  /// As `setBrushSolid`, for the target: below 1, paint builds up stamp by stamp.
  void setTargetSolid(bool solid, float strength) { _targetStrength = solid ? strength : 1; }
  /// Paint stays inside this picture, which is centred on the canvas.
  void setShape(const std::string& path);

  /// Stamps from one point to the other, without gaps. Points are in pixels from the canvas's lower-left corner.
  /// Until there is a target or a colour, only an eraser does anything.
  void paint(RenderTexture& canvas, Vec2 from, Vec2 to) const;

 private:
  BlendFunc getBlend() const;

  RefPtr<Texture2D> _brush;
  BrushType _type = BrushType::Replace;
  float _scale = 1;
  float _brushStrength = 1;
  float _alphaTest = 0;
  bool _antiAliased = false;

  RefPtr<Texture2D> _target;
  std::optional<Color4F> _color;
  float _targetStrength = 1;
  RefPtr<Texture2D> _shape;
};

}  // namespace velmaroth
