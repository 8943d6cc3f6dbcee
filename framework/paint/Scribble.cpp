/*
 * Turns a stroke into a row of evenly spaced brush stamps and presses them into a render texture
 * in one pass. The setters only store state; `paint` reads it, takes the blend from `getBlend` and
 * gets from `stampsAlong` the points worth pressing. Without a brush nothing is painted.
 */
#include "framework/paint/Scribble.h"

#include <algorithm>

#include "engine/graphics/Stamp.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

constexpr float kStampsPerBrushWidth = 8;
constexpr float kMostStamps = 2000;

void load(RefPtr<Texture2D>& texture, const std::string& path) {
  if (Texture2D* loaded = TextureCache::getInstance().requireImage(path)) texture = loaded;
}

/// The stamps of a stroke that can reach the canvas. The start is among them: a stroke may be the first of its touch.
std::vector<Vec2> stampsAlong(Vec2 from, Vec2 to, Size brush, Size canvas) {
  // A brush of 40 by 64 is stamped every 40 / 8 = 5 pixels, so a stroke of 100 pixels has 20 gaps
  // and 21 stamps. Spacing never falls below one pixel.
  const float spacing = std::max(1.f, std::min(brush.width, brush.height) / kStampsPerBrushWidth);
  // Beyond 2000 gaps the stamps move further apart instead of growing in number.
  const auto gaps = static_cast<int>(std::min(kMostStamps, std::ceil(from.distance(to) / spacing)));
  // Larger than the canvas by half a brush on each side: a stamp centred just outside still
  // touches the edge.
  const Rect reach = Rect::centredOn(canvas.centre(), canvas + brush);
  std::vector<Vec2> stamps;
  for (int i = 0; i <= gaps; ++i) {
    // A stroke of no length has zero gaps, so the first point must not go through the division.
    const Vec2 point = i == 0 ? from : from + (to - from) * (static_cast<float>(i) / static_cast<float>(gaps));
    if (reach.contains(point)) stamps.push_back(point);
  }
  return stamps;
}

}  // namespace

void Scribble::useBrush(const std::string& path, BrushType type, float scale) {
  load(_brush, path);
  _type = type;
  _scale = scale;
}

void Scribble::useTarget(const std::string& path) {
  load(_target, path);
}

void Scribble::useTargetColor(Color4F color) {
  _target = nullptr;
  _color = color;
}

void Scribble::setShape(const std::string& path) {
  load(_shape, path);
}

BlendFunc Scribble::getBlend() const {
  // Adds nothing and multiplies what is there by the brush's alpha: at 0.25, a quarter of the
  // paint remains.
  if (_type == BrushType::Erase) return {BlendFactor::Zero, BlendFactor::SourceAlpha};
  if (_type == BrushType::Glaze) return {BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
  return _type == BrushType::Over || _antiAliased ? kBlendPremultiplied : kBlendReplace;
}

void Scribble::paint(RenderTexture& canvas, Vec2 from, Vec2 to) const {
  const bool erasing = _type == BrushType::Erase;
  if (!_brush || (!erasing && !_target && !_color)) return;
  Stamp stamp{.brush = _brush, .size = _brush->getContentSize() * _scale, .blend = getBlend()};
  // An eraser keeps the stamp's defaults, so neither shape, alpha test nor strengths affect it.
  if (!erasing) {
    stamp.picture = _target;
    stamp.color = _color.value_or(stamp.color);
    stamp.shape = _shape;
    stamp.alphaTest = _alphaTest;
    // The two shares multiply: 0.5 for the brush and 0.4 for the target lay 0.2 with each stamp.
    stamp.strength = _brushStrength * _targetStrength;
  }
  const auto stamps = stampsAlong(from, to, stamp.size, canvas.getTexture()->getContentSize());
  if (stamps.empty()) return;
  canvas.begin();
  stamp.press(stamps);
  canvas.end();
}

}  // namespace velmaroth
