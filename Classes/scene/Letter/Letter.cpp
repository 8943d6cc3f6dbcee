/*
 * Builds the card as one sprite whose parts are child sprites, found by tag and shown as choices
 * are made. Replacing a heart half takes two calls: onHeartSign shrinks the old half away and
 * blinks the outline, and combineHeart sets the new picture and grows it. The outline goes on
 * blinking until stopHeartSign is called.
 */
#include "Classes/scene/Letter/Letter.h"

#include "Classes/sprites/MoveScaleSprite.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"

namespace velmaroth {
namespace {

constexpr const char* kFrontPicture = "content/card/1.png";
constexpr const char* kBackPicture = "content/card/2.png";
constexpr Size kCanvasSize{351, 200};
/// From the card's upper right corner less the stamp's size to the stamp's centre.
constexpr Vec2 kStampOffset{-6.5f, 18};
constexpr Size kStickerArea{396, 420};

// The canvas at 700 lies over the parts and stickers up to 30, while the stamp and the heart's
// outline at 1000 stay above the paint.
constexpr int kCardZ = 2;
constexpr int kSheetZ = 3;
constexpr int kLaceZ = 10;
constexpr int kShadeZ = 20;
constexpr int kLipZ = 24;
constexpr int kHeartZ = 25;
constexpr int kStickerZ = 30;
constexpr int kCanvasZ = 700;
constexpr int kTopZ = 1000;

constexpr float kGuideScale = 0.8f;
constexpr float kGuideFadeSeconds = 1;
constexpr int kGuideBlinkTag = 9988;
constexpr float kShrunk = 0.01f;
constexpr float kHeartShrinkSeconds = 0.5f;
constexpr float kHeartGrowSeconds = 0.3f;
constexpr float kKissScale = 1.5f;
constexpr float kKissSeconds = 0.6f;

struct HeartHalf {
  const char* folder;
  Letter::Part part;
  float direction;  ///< from the card's centre
};

HeartHalf halfOf(int side) {
  return side == Letter::Left ? HeartHalf{"heart1", Letter::LeftHeart, -1} : HeartHalf{"heart2", Letter::RightHeart, 1};
}

std::string pictureOf(const std::string& folder, int index) {
  return format("content/card/%s/%d.png", folder, index);
}

}  // namespace

bool Letter::init() {
  _card = Sprite::createOrBlank(kFrontPicture);
  addChild(_card, kCardZ);

  addPart("content/card/3.png", kSheetZ, Sheet);
  _heartGuide = addPart("content/card/xian.png", kTopZ, kNoTag);
  _heartGuide->setScale(kGuideScale);
  addPart(pictureOf("lace", 1), kLaceZ, Lace);
  addPart(pictureOf("shaden", 1), kShadeZ, Shade);
  addHeartHalf(Left);
  addHeartHalf(Right);
  Sprite* stamp = addPart(pictureOf("stamp", 1), kTopZ, Stamp);
  // For a card of 400 by 300 and a stamp of 60 by 80 this gives (340, 220) + (-6.5, 18) = (333.5,
  // 238).
  stamp->setPosition((_card->getContentSize() - stamp->getContentSize()).at({1, 1}) + kStampOffset);
  addPart(pictureOf("lip", 1), kLipZ, Lip);

  // The one failure that makes init give up.
  if (!_paint.init(*this, {kCanvasSize, "pen/solid_8_feather.png", "content/card/pattern/14.png", ""})) return false;
  getScribeNode()->setPosition(_card->getContentCentre());
  _card->addChild(getScribeNode(), kCanvasZ);
  return true;
}

Sprite* Letter::addPart(const std::string& picture, int z, int tag) {
  Sprite* part = Sprite::createOrBlank(picture);
  part->setPosition(_card->getContentCentre());
  part->setVisible(false);
  _card->addChild(part, z, tag);
  return part;
}

void Letter::addHeartHalf(int side) {
  const HeartHalf half = halfOf(side);
  Sprite* part = addPart(pictureOf(half.folder, 1), kHeartZ, half.part);
  // Each half moves outwards by half its own width, so that the two meet at the card's centre: one
  // 100 wide goes 50 to its side. It starts shrunk for combineHeart to grow.
  part->setPosition(part->getPosition() + Vec2{half.direction * part->getContentSize().width / 2, 0});
  part->setScale(kShrunk);
}

void Letter::changeSkin(const std::string& folder, int tag, int index) {
  Sprite* part = findPart(tag);
  if (!part) return;
  part->setVisible(true);
  // The part is already visible here, so a failed picture still shows the old one, but the lips
  // then do without their swelling to 1.5 and back.
  if (part->setTexture(pictureOf(folder, index)) && tag == Lip) {
    part->runAction(sequence({scaleTo(kKissSeconds, kKissScale), scaleTo(kKissSeconds, 1)}));
  }
}

void Letter::setStampVisable(int tag, bool visible) {
  if (Sprite* part = findPart(tag)) part->setVisible(visible);
}

void Letter::reverseLetter(bool front) {
  // Equal values ask for the other side: front is true while the back shows, or false while the
  // front does.
  if (front != _showingBack) return;
  _showingBack = !front;
  _card->setTexture(front ? kFrontPicture : kBackPicture);
}

void Letter::onHeartSign(int side) {
  // halfOf takes any side but the left for the right, so unknown sides are sorted out first. For
  // them only the outline blinks.
  Sprite* half = side == Left || side == Right ? findPart(halfOf(side).part) : nullptr;
  if (half && half->isVisible()) {
    // A half that is still growing would work against the shrinking.
    half->stopAllActions();
    half->runAction(sequence({scaleTo(kHeartShrinkSeconds, kShrunk), vanish()}));
  }
  _heartGuide->setVisible(true);
  // Picking several halves in a row must not stack one blink on another.
  if (_heartGuide->isRunningAction(kGuideBlinkTag)) return;
  _heartGuide->runAction(repeatForever(sequence({fadeOut(kGuideFadeSeconds), fadeIn(kGuideFadeSeconds)})),
                         kGuideBlinkTag);
}

void Letter::stopHeartSign() {
  if (!_heartGuide->isRunningAction(kGuideBlinkTag)) return;
  _heartGuide->stopActionByTag(kGuideBlinkTag);
  _heartGuide->setVisible(false);
}

// The side's one sprite is used again: changeSkin makes it visible, and it grows from whatever
// scale the shrinking has left it at.
bool Letter::combineHeart(int side, int index) {
  const HeartHalf half = halfOf(side);
  changeSkin(half.folder, half.part, index);
  Sprite* part = findPart(half.part);
  // The half that this one replaces may still be shrinking, which would end by hiding it.
  part->stopAllActions();
  part->runAction(scaleTo(kHeartGrowSeconds, 1));
  return true;
}

void Letter::addSticker(const std::string& folder, int index, int /*unused*/) {
  MoveScaleSprite* sticker = MoveScaleSprite::create(format("Letter/%s/%d.png", folder, index));
  if (!sticker) return;
  // With the letter point at (300, 400) the area runs from 102 to 498 across and from 190 to 610
  // up.
  sticker->setActiveRect(Rect::centredOn(_letterPoint, kStickerArea));
  sticker->setIsClipe(true);
  _card->addChild(sticker, kStickerZ);
}

}  // namespace velmaroth
