#include "Classes/scene/Knit/Knit.h"

#include "Classes/scene/Knit/Garment.h"
#include "engine/core/Format.h"
#include "engine/scene/ClippingNode.h"

namespace velmaroth {
namespace {

constexpr int kBodyZ = 601;
constexpr int kShadeZ = 602;
constexpr int kOutlineZ = 603;
constexpr int kCanvasZ = 604;
constexpr int kShadeTag = 602;

}  // namespace

bool Knit::init(int kind, int style, int color, const std::string& category) {
  const Garment garment{kind, style};
  Sprite* body = Sprite::create(garment.woolPicture(category, color));
  _shade = Sprite::create(format("%s/shade/0.png", Garment::kRoot));
  if (!body || !_shade || !Sprite::create(garment.plainPicture())) return false;
  if (!_paint.init(*this, {.size = body->getContentSize(),
                           .brush = "pen/solid_brush_20.png",
                           .shape = garment.plainPicture(),
                           .strokeSound = "bgmsound/Marker.mp3"})) {
    return false;
  }
  body->setColor(garment.woolTint(category, color));

  ClippingNode* shadeClip = ClippingNode::create(body);
  shadeClip->setAlphaThreshold(0);
  shadeClip->addChild(_shade, 0, kShadeTag);

  addChild(body, kBodyZ);
  addChild(shadeClip, kShadeZ);
  addChild(Sprite::create(garment.outlinePicture()), kOutlineZ);
  addChild(_paint.getCanvas(), kCanvasZ);
  return true;
}

void Knit::changeSkin(const std::string& path) {
  _shade->setTexture(path);
}

}  // namespace velmaroth
