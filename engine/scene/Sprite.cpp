/*
 * Keeps a texture frame and draws it over the node's content size, whole, in part or as nine
 * slices. Each of these ends in one routine that maps fractions of the sprite to texture
 * coordinates. Fractions count up from the bottom and texture coordinates down from the top, so
 * both drawing and hit testing turn the vertical axis over.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

constexpr float kThird = 1.f / 3;

// A natural 90 stretched to 300 gives edges 0, 30, 270 and 300. Shrunk to 40, the corners are held
// to 20 each, so they meet instead of overlapping.
std::array<float, 4> sliceEdges(float natural, float stretched) {
  const float corner = std::min(natural * kThird, stretched / 2);
  return {0, corner, stretched - corner, stretched};
}

}  // namespace

Sprite* Sprite::createOrBlank(const std::string& path) {
  Sprite* sprite = create();
  sprite->setTexture(path);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
  Sprite* sprite = create();
  sprite->setSpriteFrame(frame);
  return sprite;
}

bool Sprite::setTexture(const std::string& path) {
  Texture2D* texture = TextureCache::getInstance().requireImage(path);
  if (texture) setTexture(texture);
  return texture != nullptr;
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
  _frame = frame;
  setContentSize(frame.rect.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  // At its natural size the nine slices would look the same as one piece, so one draw is enough.
  if (_nineSliced && getContentSize() != _frame.rect.size) {
    drawSlices(renderer, state);
  } else {
    drawPart(renderer, state, {{}, {1, 1}});
  }
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, const Rect& fractions) const {
  const Size size = getContentSize();
  drawPiece(renderer, state, fractions,
            {size.at(fractions.origin), {size.width * fractions.size.width, size.height * fractions.size.height}});
}

void Sprite::drawSlices(Renderer& renderer, const DrawState& state) const {
  const auto xs = sliceEdges(_frame.rect.size.width, getContentSize().width);
  const auto ys = sliceEdges(_frame.rect.size.height, getContentSize().height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      drawPiece(renderer, state, {{column * kThird, row * kThird}, {kThird, kThird}},
                {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}});
    }
  }
}

// Pixels 64 to 128 of a texture 256 wide become 0.25 to 0.5. Flipping swaps edges within that
// range, so neighbours in the texture are not shown. The frame must have a texture.
UvRect Sprite::getFrameUv() const {
  const Size pixels = _frame.texture->getContentSize();
  UvRect whole{{_frame.rect.minX() / pixels.width, _frame.rect.minY() / pixels.height},
               {_frame.rect.maxX() / pixels.width, _frame.rect.maxY() / pixels.height}};
  if (_flippedX) whole = whole.flippedX();
  if (_flippedY) whole = whole.flippedY();
  return whole;
}

bool Sprite::showsBodyAt(Vec2 worldPoint) const {
  const Size size = getContentSize();
  // Checked first, because the steps below divide by the size and read the texture.
  if (!_frame.texture || _frame.texture->isEmpty() || !isShown() || size.width <= 0 || size.height <= 0) return false;
  const Vec2 point = convertToNodeSpace(worldPoint);
  // Across from the left and down from the top, as texture coordinates run.
  const Vec2 fractions{point.x / size.width, 1 - point.y / size.height};
  if (fractions.x < 0 || fractions.x > 1 || fractions.y < 0 || fractions.y > 1) return false;
  return _frame.texture->isSolidAt(getFrameUv().at(fractions));
}

void Sprite::drawPiece(Renderer& renderer, const DrawState& state, const Rect& fractions, const Rect& area) const {
  if (!_frame.texture || _frame.texture->isEmpty()) return;
  const UvRect whole = getFrameUv();
  // The lowest quarter, 0 to 0.25 upwards, becomes 0.75 to 1 downwards.
  const UvRect piece{whole.at({fractions.minX(), 1 - fractions.maxY()}),
                     whole.at({fractions.maxX(), 1 - fractions.minY()})};
  renderer.drawPicture(*_frame.texture, state.transform, area, piece, premultiplied(getColor(), state.opacity), _blend);
}

}  // namespace velmaroth
