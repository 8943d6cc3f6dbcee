/*
 * Lets the player stamp and seal the address side and leave a lip print on the other, with one
 * card for both. The chosen tab decides the side, and turnCard hides what belongs to the other
 * one. Two flags remember whether a stamp was picked and whether the lip side was opened, so that
 * turning the card brings back the right parts.
 */
#include "Classes/scene/Letter/LetterBackLayer.h"

#include <array>

#include "engine/graphics/TextureCache.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

// onUiClick and itemClick compare these names, so a new name here needs the same change there.
constexpr std::array backLetterBtns{"stamp", "seal", "lip"};

const VoiceList kStampLines{"love letter/to sweet Remy!.mp3", "love letter/don't forget to stick the stamp.mp3"};
const VoiceList kLipLines{"love letter/post it!.mp3", "love letter/leave my lip print!.mp3"};
const VoiceList kSealLines{"love letter/is it special.mp3",
                           "love letter/postmark the love letter with cute pattern.mp3"};

constexpr Vec2 kZoomPlace{320, 580};
/// From the card's centre, in its units: the address sheet's upper left, clear of the printed words and of the stamp.
constexpr Vec2 kSealPlace{-110, 55};

}  // namespace

LetterBackLayer::LetterBackLayer() : LetterCardLayer(backLetterBtns) {}

void LetterBackLayer::replaceView() {
  setViewsVisible({"make_popup", "ScrollView_1"}, false);
}

void LetterBackLayer::initElements() {
  LetterCardLayer::initElements();
  _zoom.emplace(*this, "animation/zoom_motion/zoom_motion.ExportJson", "zoom_motion", kZoomPlace);
  if (Armature* zoom = _zoom->get()) zoom->playWithIndex(0);
}

bool LetterBackLayer::initModel() {
  if (!LetterCardLayer::initModel()) return false;
  // Letter hides its parts at first, so this is what brings the address sheet into view.
  turnCard(false);
  return true;
}

void LetterBackLayer::onUiClick(CheckBox& sender, CheckBox::EventType type) {
  LetterCardLayer::onUiClick(sender, type);
  turnCard(sender.getName() == "lip");
}

void LetterBackLayer::turnCard(bool toLips) {
  for (NailDecoSprite* seal : _seals) {
    // A seal that is gone leaves a null entry, and one that already has the right visibility needs
    // no change.
    if (!seal || seal->isVisible() != toLips) continue;
    seal->setVisible(!toLips);
    seal->setTouchEnable(!toLips);  // or it could be dragged off the card unseen
  }
  Letter& card = getCard();
  card.setStampVisable(Letter::Sheet, !toLips);
  card.setStampVisable(Letter::Stamp, !toLips && _hasStamp);
  // The exchange runs only on turns to the lips. The first one gets false and leaves the print
  // hidden until changeSkin shows it at a pick; later ones get true.
  card.setStampVisable(Letter::Lip, toLips && std::exchange(_lipsWereOpened, true));
  card.reverseLetter(!toLips);
}

void LetterBackLayer::itemClick(GridView& /*grid*/, long item) {
  CMAudioUtil::playEffect(kPickSound);
  if (getCategory() == "stamp") {
    pickStamp(static_cast<int>(item));
  } else if (getCategory() == "lip") {
    pickLip(static_cast<int>(item));
  } else {
    pickSeal(item);
  }
  getAdapter()->setChoose(item);
}

void LetterBackLayer::pickStamp(int item) {
  getCard().changeSkin("stamp", Letter::Stamp, item);
  playModelSoundByRandom(kStampLines);
  _hasStamp = true;
}

void LetterBackLayer::pickLip(int item) {
  // Tested first, so that a print that cannot be shown is not stored in GameData either.
  if (!TextureCache::getInstance().requireImage(pictureOf("lip", item))) return;
  getCard().changeSkin("lip", Letter::Lip, item);
  GameData::getInstance()->setLetterLip(item);
  playModelSoundByRandom(kLipLines);
  CMAudioUtil::playEffect("sound/bgmsound/KISS3.mp3");
}

void LetterBackLayer::pickSeal(long item) {
  NailDecoSprite* seal = placeSticker(pictureOf("seal", item), kSealPlace);
  if (!seal) return;
  // Each pick adds another seal, unlike stamp and lips, which have one part each that changes its
  // picture.
  _seals.emplace_back(seal);
  playModelSoundByRandom(kSealLines);
}

}  // namespace velmaroth
