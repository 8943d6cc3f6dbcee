/*
 * Gathers quads and triangles into one batch and draws it in a single call when the texture, the
 * blend or other GL state must change. Targets form a stack, each with its own clip and masks; the
 * top one receives the drawing, and ending it brings back the state of the one below. The waiting
 * vertices depend on the state they were queued under, so whatever changes target, clip or mask
 * calls flush() first. A mask goes through beginMask(), its shapes, applyMask(), the masked
 * content and endMask().
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace velmaroth {
namespace {

constexpr std::size_t kBatchVertices = 65536;  // all that 16-bit indices reach
constexpr float kAreaWorthTrimming = 64 * 64;  // in square points
// Two triangles over corners in the order lower left, lower right, upper left, upper right.
// batch() also knows a quad by the address of this array.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

constexpr const char* kPlainShader = "void main() { gl_FragColor = texture2D(picture, uv) * color; }";
constexpr const char* kFlatShader = "void main() { gl_FragColor = color; }";
constexpr const char* kAlphaTestedShader = R"(
uniform float threshold;
void main() {
  gl_FragColor = texture2D(picture, uv) * color;
  if (gl_FragColor.a <= threshold) discard;
})";

/// In fractions of what `uv` shows, from its top left.
std::optional<Rect> inkedPart(const Texture2D& texture, const UvRect& uv) {
  const Rect box = Rect::around(std::array{uv.topLeft, uv.bottomRight});
  const std::optional<Rect> ink = texture.getInk().trim(box);
  if (!ink) return {};
  const Vec2 span = uv.bottomRight - uv.topLeft;
  // An untrimmed box gives exactly the whole, free of rounding, and a span of 0 is never divided
  // by.
  if (*ink == box || span.x == 0 || span.y == 0) return Rect{{}, {1, 1}};
  // For a picture mirrored from u = 1 to 0, ink between 0.25 and 0.5 gives the shares 0.75 and
  // 0.5, which around() then puts in order.
  const auto share = [&](float u, float v) { return Vec2{(u - uv.topLeft.x) / span.x, (v - uv.topLeft.y) / span.y}; };
  return Rect::around(std::array{share(ink->minX(), ink->minY()), share(ink->maxX(), ink->maxY())});
}

// Looks at the area in the quad's own coordinates, where the quad runs from 0 to 1 both ways. For
// a turned quad the box is larger than the area, so a mistake can only be a false "no", which
// costs nothing but drawing.
bool covers(std::span<const Vertex> quad, const Rect& area) {
  const Vec2 corner = quad[0].position;
  const Rect inQuad = Affine{quad[1].position - corner, quad[2].position - corner, corner}.inverse().boxOf(area);
  return inQuad.minX() >= 0 && inQuad.minY() >= 0 && inQuad.maxX() <= 1 && inQuad.maxY() <= 1;
}

GLint whole(float pixels) {
  return static_cast<GLint>(std::lround(pixels));
}

}  // namespace

Renderer::Renderer()
    : _plain(kPlainShader),
      _flat(kFlatShader),
      _alphaTested(kAlphaTestedShader),
      _white(RefPtr<Texture2D>::adopt(new Texture2D)) {
  const Image white(1, 1, {{255, 255, 255, kOpaque}});
  _white->initWithImage(&white);
  glDisable(GL_DITHER);
}

// The first call compiles shaders and makes a texture, so it needs a current GL context. The
// instance is never destroyed.
Renderer& Renderer::getInstance() {
  static auto* instance = new Renderer;
  return *instance;
}

void Renderer::beginWindow(const GLView& view) {
  push({.surface = view.getSurfaceSize(), .viewport = view.getViewport(), .size = view.getVisibleSize()});
}

void Renderer::beginTarget(const Framebuffer& framebuffer) {
  const Size size = framebuffer.getTexture()->getContentSize();
  push({.framebuffer = framebuffer.getName(), .surface = size, .viewport = {{}, size}, .size = size});
}

void Renderer::push(const Target& target) {
  // What waits belongs to the former target. On the first push nothing waits, so flush() does not
  // look for a target.
  flush();
  _targets.push_back(target);
  _targets.back().clip = {{}, target.size};
  useTarget();
}

void Renderer::endTarget() {
  flush();
  _targets.pop_back();
  // After the last target ends, a new one must begin before anything more is drawn.
  if (_targets.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    useTarget();
  }
}

void Renderer::useTarget() const {
  const Target& target = _targets.back();
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(whole(target.viewport.minX()), whole(target.viewport.minY()), whole(target.viewport.size.width),
             whole(target.viewport.size.height));
  useClip();
  useMasks();
}

void Renderer::clear(Color4F color) {
  flush();
  // Premultiplied like everything drawn: half-transparent red becomes (0.5, 0, 0, 0.5). The
  // scissor limits a clear, so only the current clip is filled, but the stencil test does not.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

RefPtr<Image> Renderer::readPixels() {
  return copyPixels().toImage();
}

TargetPixels Renderer::copyPixels() {
  flush();
  // Reads the whole surface, not just the viewport, so bars beside the visible area are included.
  const int width = whole(_targets.back().surface.width);
  const int height = whole(_targets.back().surface.height);
  std::vector<Color4B> pixels(static_cast<std::size_t>(width) * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return {width, height, std::move(pixels)};
}

void Renderer::drawPicture(Texture2D& texture, const Affine& transform, const Rect& area, const UvRect& uv,
                           Color4B color, BlendFunc blend) {
  Vec2 corner = transform.apply(area.origin);
  Vec2 across = transform.xAxis * area.size.width;
  Vec2 up = transform.yAxis * area.size.height;
  UvRect shown = uv;
  // The cross product is the area of the drawn parallelogram. Small pictures go as they are, since
  // searching for ink would cost more than it spares.
  if (std::abs(across.x * up.y - across.y * up.x) > kAreaWorthTrimming && ignoresClearPixels(blend)) {
    if (!_targets.back().clip.intersects(transform.boxOf(area))) return;
    const std::optional<Rect> part = inkedPart(texture, uv);
    if (!part) return;
    // `part` counts from the top and `up` from the bottom. If the ink fills only the top quarter,
    // maxY is 0.25, so the corner moves up by 0.75 of the height and the height shrinks to 0.25.
    corner += across * part->minX() + up * (1 - part->maxY());
    across = across * part->size.width;
    up = up * part->size.height;
    shown = {uv.at(part->origin), uv.at({part->maxX(), part->maxY()})};
  }
  // Texture rows run downwards, so the two lower corners take the v of bottomRight.
  const std::array<Vertex, 4> quad{{{corner, {shown.topLeft.x, shown.bottomRight.y}, color},
                                    {corner + across, shown.bottomRight, color},
                                    {corner + up, shown.topLeft, color},
                                    {corner + across + up, {shown.bottomRight.x, shown.topLeft.y}, color}}};
  batch(texture, quad, kQuadIndices, blend);
}

void Renderer::drawColor(const Affine& transform, const Rect& area, Color4B color) {
  drawPicture(*_white, transform, area, {}, color);
}

void Renderer::drawTriangles(Texture2D& texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, BlendFunc blend) {
  if (isOutOfSight(vertices)) return;
  _inkedIndices.clear();
  for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
    const auto triangle = indices.subspan(first, 3);
    const std::array uvs{vertices[triangle[0]].uv, vertices[triangle[1]].uv, vertices[triangle[2]].uv};
    if (ignoresClearPixels(blend) && !texture.getInk().trim(Rect::around(uvs))) continue;
    // Indices are kept as they were, so all the vertices must go into the batch, even those of
    // skipped triangles.
    _inkedIndices.insert(_inkedIndices.end(), triangle.begin(), triangle.end());
  }
  if (!_inkedIndices.empty()) batch(texture, vertices, _inkedIndices, blend);
}

// A clear premultiplied pixel adds nothing, and these two factors then keep all of what is there:
// 1, or 1 - 0. While a mask is drawn even clear pixels may count, so nothing may be trimmed.
bool Renderer::ignoresClearPixels(BlendFunc blend) const {
  return !_maskThreshold &&
         (blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSourceAlpha);
}

void Renderer::batch(Texture2D& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                     BlendFunc blend) {
  if (texture.isEmpty() || isOutOfSight(vertices)) return;
  const std::uint8_t alpha = vertices.front().color.a;
  if (alpha == 0 && !_maskThreshold) return;
  // An opaque source leaves 1 - 1 = 0 of the destination, so replacing looks the same and also
  // allows the shortcut below.
  if (alpha == kOpaque && texture.isOpaque() && blend == kBlendPremultiplied) blend = kBlendReplace;
  // A step's backdrop comes straight after its scene's, and hides it.
  if (blend == kBlendReplace && !_maskThreshold && indices.data() == kQuadIndices.data() &&
      covers(vertices, _targets.back().clip)) {
    // All that waits was queued under this same clip and mask, so the quad hides every bit of it.
    _vertices.clear();
    _indices.clear();
  }

  if (_texture != &texture || _blend != blend || _vertices.size() + vertices.size() > kBatchVertices) {
    flush();
    _texture = &texture;
    _blend = blend;
  }
  // Indices are shifted past the vertices already waiting, so this must come before the insertion.
  // With 8 waiting, a quad's 0 1 2 2 1 3 becomes 8 9 10 10 9 11.
  for (const std::uint16_t index : indices) _indices.push_back(static_cast<std::uint16_t>(_vertices.size() + index));
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

// True only when all points lie beyond the same edge; a shape that slips past a corner is still
// drawn, and GL clips it. It is also true for no vertices, which keeps batch() from reading the
// front of an empty span.
bool Renderer::isOutOfSight(std::span<const Vertex> vertices) const {
  const Rect& clip = _targets.back().clip;
  const auto all = [vertices](auto beyond) { return std::ranges::all_of(vertices, beyond, &Vertex::position); };
  return all([&](Vec2 point) { return point.x <= clip.minX(); }) ||
         all([&](Vec2 point) { return point.x >= clip.maxX(); }) ||
         all([&](Vec2 point) { return point.y <= clip.minY(); }) ||
         all([&](Vec2 point) { return point.y >= clip.maxY(); });
}

void Renderer::flush() {
  if (!_indices.empty()) {
    // At a threshold of 1 the test would discard every pixel, so such a mask uses the ordinary
    // shaders and marks its full shape.
    if (_maskThreshold && *_maskThreshold < 1) {
      _alphaTested.use(getTargetSize());
      _alphaTested.set("threshold", *_maskThreshold);
    } else {
      (_texture == _white ? _flat : _plain).use(getTargetSize());
    }
    _blend.use();
    glBindTexture(GL_TEXTURE_2D, _texture->getName());
    Program::feed(_vertices.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, _indices.data());
  }
  // GL has read the arrays by the time the draw call returns, so they can be reused. The null
  // texture makes the next batch choose its texture and blend afresh.
  _vertices.clear();
  _indices.clear();
  _texture = nullptr;
}

void Renderer::finish() {
  glFinish();
}

// Clips nest by intersection. The caller keeps the returned clip and hands it to restoreClip()
// when done.
Rect Renderer::narrowClip(const Rect& area) {
  const Rect former = _targets.back().clip;
  restoreClip(former.intersection(area));
  return former;
}

void Renderer::restoreClip(const Rect& former) {
  flush();
  _targets.back().clip = former;
  useClip();
}

void Renderer::useClip() const {
  const Target& target = _targets.back();
  if (target.clip == Rect{{}, target.size}) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Converts points to surface pixels: 640 points across a viewport of 1280 put a clip edge at 10
  // on pixel 20, counted from the viewport's corner.
  const Vec2 scale{target.viewport.size.width / target.size.width, target.viewport.size.height / target.size.height};
  const Rect box = Affine::from(target.viewport.origin, 0, scale).boxOf(target.clip);
  glEnable(GL_SCISSOR_TEST);
  // Edges are rounded, not sizes, so neighbouring clips meet without a gap. Edges at 10.4 and 20.6
  // give 10 and 21, a width of 11.
  glScissor(whole(box.minX()), whole(box.minY()), whole(box.maxX()) - whole(box.minX()),
            whole(box.maxY()) - whole(box.minY()));
}

// Each level of masking owns one bit of the stencil buffer.
void Renderer::beginMask(float alphaThreshold) {
  flush();
  // Set only after the flush, which picks its shader by this value.
  _maskThreshold = alphaThreshold;
  const unsigned bit = 1U << static_cast<unsigned>(_targets.back().maskDepth);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(bit == 1 ? ~0U : bit);  // clearing all the bits is much faster than clearing one
  // Nor does the first mask need the scissor, which makes software GL build a shader for the clear.
  const bool wholeBuffer = bit == 1;
  if (wholeBuffer) glDisable(GL_SCISSOR_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
  if (wholeBuffer) useClip();
  glStencilMask(bit);
  // Each pixel that survives the alpha test sets this level's bit, whatever the outer masks say;
  // useMasks() later tests all levels together.
  glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void Renderer::applyMask(bool inverted) {
  // Draws the mask's last shapes into the stencil, so it must run while the threshold is set and
  // colour is still off.
  flush();
  _maskThreshold.reset();
  Target& target = _targets.back();
  const unsigned bit = 1U << static_cast<unsigned>(target.maskDepth++);
  // A normal mask at level 0 and an inverted one at level 1 give the pattern 01: drawing passes
  // where bit 0 is set and bit 1 is not.
  target.maskPattern = inverted ? target.maskPattern & ~bit : target.maskPattern | bit;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  useMasks();
}

void Renderer::endMask() {
  flush();
  // The level's bit may stay in the pattern: the comparison covers only levels below the depth,
  // and applyMask() writes the bit anew.
  --_targets.back().maskDepth;
  useMasks();
}

void Renderer::useMasks() const {
  const Target& target = _targets.back();
  if (target.maskDepth == 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  // At depth 2 the comparison mask is 3, so both levels must match at once.
  glStencilFunc(GL_EQUAL, static_cast<GLint>(target.maskPattern), (1U << static_cast<unsigned>(target.maskDepth)) - 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace velmaroth
