/*
 * Draws dabs of a brush straight to GL, with a shader of its own instead of the renderer's
 * batches. A press sets up the program, its three textures and the uniforms once, then draws a
 * quad for each centre, or two when the blend replaces. The shader multiplies the paint by the
 * brush's alpha, the shape's coverage and the strength.
 */
#include "engine/graphics/Stamp.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/graphics/Renderer.h"

namespace velmaroth {
namespace {

constexpr int kPaintUnit = 1;
constexpr int kShapeUnit = 2;
constexpr BlendFunc kBlendMakeRoom{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

// `place` runs from 0 to 1 over the target with y upwards, so lookups by it turn y over. On a
// target 800 wide, a shape of 200 has a box from 0.375 to 0.625. Outside it the clamp test gives
// 0; otherwise the shape's edge pixels would smear outwards.
constexpr const char* kShader = R"(
uniform sampler2D paint;
uniform sampler2D shape;
uniform vec4 shapeBox;
uniform float usePaint;
uniform float useShape;
uniform float alphaTest;
uniform float strength;
void main() {
  float cover = texture2D(picture, uv).a;
  vec2 inShape = (place - shapeBox.xy) / shapeBox.zw;
  float inside = texture2D(shape, vec2(inShape.x, 1.0 - inShape.y)).a * float(inShape == clamp(inShape, 0.0, 1.0));
  vec4 laid = mix(color, texture2D(paint, vec2(place.x, 1.0 - place.y)), usePaint);
  if (cover < alphaTest) discard;
  gl_FragColor = laid * cover * mix(1.0, inside, useShape) * strength;
})";

const Program& program() {
  static const Program kProgram(kShader);
  return kProgram;
}

void bind(const char* sampler, int unit, const Texture2D& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.getName());
  program().setSampler(sampler, unit);
}

void drawDab(const Rect& area, Color4B color, bool fromPicture, BlendFunc blend) {
  const std::array<Vertex, 4> quad{{{area.origin, {0, 1}, color},
                                    {{area.maxX(), area.minY()}, {1, 1}, color},
                                    {{area.minX(), area.maxY()}, {0, 0}, color},
                                    {{area.maxX(), area.maxY()}, {1, 0}, color}}};
  program().set("usePaint", fromPicture ? 1 : 0);
  blend.use();
  Program::feed(quad.data());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, quad.size());
}

}  // namespace

void Stamp::press(std::span<const Vec2> centres) const {
  if (!brush) return;
  Renderer& renderer = Renderer::getInstance();
  // What was batched earlier has to reach GL first, or it would land on top of the dabs.
  renderer.flush();
  const Size target = renderer.getTargetSize();
  const Size shapeSize = shape ? shape->getContentSize() : target;

  program().use(target);
  // Without a shape the brush fills the sampler, and `useShape` at 0 cancels what is read from it.
  bind("shape", kShapeUnit, shape ? *shape : *brush);
  bind("paint", kPaintUnit, picture ? *picture : *brush);
  // Bound last, which leaves unit 0 the active one.
  bind("picture", 0, *brush);
  program().set("shapeBox",
                Rect::centredOn(kAnchorMiddle, {shapeSize.width / target.width, shapeSize.height / target.height}));
  program().set("useShape", shape ? 1 : 0);
  program().set("alphaTest", alphaTest);
  program().set("strength", strength);

  const auto byte = [](float share) { return static_cast<std::uint8_t>(std::lround(share * 255)); };
  const Color4B tint = premultiplied({byte(color.r), byte(color.g), byte(color.b)}, color.a);
  for (const Vec2 centre : centres) {
    const Rect area = Rect::centredOn(centre, size);
    if (blend == kBlendReplace) {
      // A cross-fade by the brush's alpha takes two passes: the paint has an alpha of its own.
      drawDab(area, premultiplied(kWhite, 1), false, kBlendMakeRoom);
      // Where the brush covers 0.25 at full strength, the first pass keeps 0.75 of the target and
      // this one adds 0.25 of the paint.
      drawDab(area, tint, picture != nullptr, kBlendAdditive);
    } else {
      drawDab(area, tint, picture != nullptr, blend);
    }
  }
}

}  // namespace velmaroth
