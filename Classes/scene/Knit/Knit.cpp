/*
 * Assembles the garment for decorating as a stack of centred layers: tinted wool, a shade clipped
 * to its shape, the outline, and the canvas for finger paint on top. init builds them once from
 * the player's choices, and changeSkin later swaps just the shade's picture.
 */
#include "Classes/scene/Knit/Knit.h"

#include "engine/core/Format.h"

namespace velmaroth {
namespace {

constexpr int kBodyZ = 601;
constexpr int kShadeZ = 602;
constexpr int kOutlineZ = 603;
constexpr int kCanvasZ = 604;
constexpr int kShadeTag = 602;
constexpr const char* kBrush = "pen/solid_brush_20.png";

std::string firstShade() {
  return format("%s/shade/0.png", Garment::kRoot);
}

/// Puts the part, which may be null, in the middle of its holder.
void stack(Node& holder, Node* part, int z = 0) {
  // Lets init pass an outline that failed to load: the garment is then built without one.
  if (!part) return;
  part->setAnchorPoint(kAnchorMiddle);
  part->setPosition(holder.getContentCentre());
  holder.addChild(part, z);
}

}  // namespace

std::vector<std::string> Knit::getPictures(const Garment& garment) {
  return {garment.plainPicture(), garment.outlinePicture(), firstShade(), kBrush};
}

bool Knit::init(int kind, int style, int color, const std::string& category) {
  const Garment garment{kind, style};
  // Never added to the garment; it is loaded for its size, which the holders and the clip take.
  const Sprite* plain = Sprite::create(garment.plainPicture());
  Sprite* body = Sprite::create(garment.woolPicture(category, color));
  Sprite* shade = Sprite::create(firstShade());
  if (!plain || !body || !shade) return false;
  if (!_paint.init(*this, {.size = body->getContentSize(),
                           .brush = kBrush,
                           .shape = garment.plainPicture(),
                           .strokeSound = "bgmsound/Marker.mp3"})) {
    return false;
  }
  const Size size = plain->getContentSize();
  _garmentSprite->setContentSize(size);
  addChild(_garmentSprite);

  Sprite* bodyHolder = Sprite::create();
  // The holder has no picture to give it a size, and stack centres the wool by the size set here.
  bodyHolder->setContentSize(size);
  body->setColor(garment.woolTint(category, color));
  stack(*bodyHolder, body);

  // The holder is both the stencil here and a visible layer below, so the shade keeps to the
  // wool's own outline.
  _shadeClip = ClippingNode::create(bodyHolder);
  _shadeClip->setAlphaThreshold(0);
  _shadeClip->setContentSize(size);
  shade->setTag(kShadeTag);
  stack(*_shadeClip, shade);

  stack(*_garmentSprite, bodyHolder, kBodyZ);
  stack(*_garmentSprite, _shadeClip, kShadeZ);
  stack(*_garmentSprite, Sprite::create(garment.outlinePicture()), kOutlineZ);
  stack(*_garmentSprite, _paint.getCanvas(), kCanvasZ);
  return true;
}

void Knit::changeSkin(const std::string& path) {
  // Found by the tag given in init; the clip around it stays as it is.
  if (auto* shade = dynamic_cast<Sprite*>(_shadeClip->getChildByTag(kShadeTag))) shade->setTexture(path);
}

}  // namespace velmaroth
