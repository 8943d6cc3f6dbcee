/*
 * Lets the player decorate the card's front with lace, shades, tags, paint and a heart in two
 * halves, with the tab's name choosing both the action and the picture folder. A picked half first
 * appears as a loose sticker while the card blinks the heart's outline. The sticker's callbacks
 * then report a drop on the target, where joinHeart swaps it for the card's fixed half, or a drag
 * out of the area, which merely removes it.
 */
#include "Classes/scene/Letter/LetterFrontLayer.h"

#include <array>

#include "Classes/sprites/MoveScaleSprite.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr std::array letterBtns{"heart1", "lace", "shaden", "heart2", "tag", "pattern"};

const VoiceList kPaintLines{"love letter/it's my secret!.mp3",
                            "love letter/choose your favorite color and paint it!.mp3"};
const VoiceList kHeartLines{"love letter/how sweet we are!.mp3", "love letter/I love Remy.mp3", "icon/so cute!.mp3"};
const VoiceList kLaceLines{"love letter/a beatufiul pattern looks more lovely.mp3"};
const VoiceList kShadeLines{"love letter/wow,there are so many patterns!.mp3", "icon/I love it!.mp3",
                            "icon/good choice!.mp3"};

constexpr float kBarScrollSeconds = 1.5f;
constexpr float kGridRewindSeconds = 0.3f;
/// A tag stays for as long as it touches this much of the card's middle.
constexpr Size kTagArea{328, 148};
constexpr int kLooseHeartZ = 30;

/// Both count from the card's centre.
struct HeartPlaces {
  Vec2 appears;  ///< in the card's units
  Rect target;   ///< in the screen's
};
// The targets meet on the card's middle line. With the card at (250, 520), the left one covers 135
// to 250 across and the right one 250 to 365, both 470 to 620 up.
constexpr HeartPlaces kLeftPlaces{{-100, 20}, {{-115, -50}, {115, 150}}};
constexpr HeartPlaces kRightPlaces{{100, 20}, {{0, -50}, {115, 150}}};

}  // namespace

LetterFrontLayer::LetterFrontLayer() : LetterCardLayer(letterBtns) {}

void LetterFrontLayer::replaceView() {
  setViewsVisible({"make_popup", "layout"}, false);
  _categoryBar = findView<ScrollView>("ScrollView_1");
  if (_categoryBar) _categoryBar->setScrollBarEnabled(false);
}

void LetterFrontLayer::initElements() {
  LetterCardLayer::initElements();
  initHandHint();
}

ItemPanelStyle LetterFrontLayer::getPanelStyle() {
  return {.rewindsFromEnd = false, .rewindSeconds = kGridRewindSeconds, .waitsFor = &getActionTimeLine()};
}

void LetterFrontLayer::onFirstEnter() {
  LetterCardLayer::onFirstEnter();
  // Starts the bar at its end, from where the scroll after the transition brings it back.
  if (_categoryBar) _categoryBar->jumpToEnd();
}

void LetterFrontLayer::onEnterTransitionDidFinish() {
  LetterCardLayer::onEnterTransitionDidFinish();
  // The flag lets the bar scroll once only, however often the layer is entered again.
  if (_categoryBar && !std::exchange(_barHasScrolled, true)) _categoryBar->scrollToStart(kBarScrollSeconds);
}

void LetterFrontLayer::onUiClick(CheckBox& sender, CheckBox::EventType type) {
  LetterCardLayer::onUiClick(sender, type);
  // Joining a half does not end the outline's blinking, but changing the tab does.
  getCard().stopHeartSign();
}

void LetterFrontLayer::itemClick(GridView& /*grid*/, long item) {
  const std::string& category = getCategory();
  getAdapter()->setChoose(item);
  // Set at every pick, so painting is on after a pattern and off after anything else.
  getCard().setEnableScribble(category == "pattern");
  CMAudioUtil::playEffect(kPickSound);

  if (category == "pattern") {
    pickPaint(item);
  } else if (category == "tag") {
    pickTag(item);
  } else if (category == "heart1" || category == "heart2") {
    pickHeart(category == "heart1" ? Letter::Left : Letter::Right, item);
  } else {
    // Only lace and shaden get this far, which is why changeClothes can take whatever is not lace
    // for the shade.
    changeClothes(category, item, true);
    playModelSoundByRandom(category == "lace" ? kLaceLines : kShadeLines);
  }
}

void LetterFrontLayer::changeClothes(const std::string& category, long item, bool unused) {
  LetterCardLayer::changeClothes(category, item, unused);
  getCard().changeSkin(category, category == "lace" ? Letter::Lace : Letter::Shade, static_cast<int>(item));
}

void LetterFrontLayer::pickPaint(long item) {
  ScribbleShapeNode& canvas = *getCard().getScribeNode();
  // An item that pickPen does not take is a pattern picture for the canvas.
  if (!pickPen(canvas, item)) canvas.useTarget(pictureOf("pattern", item));
  playModelSoundByRandom(kPaintLines);
  hintOnce();
}

void LetterFrontLayer::pickTag(long item) {
  MoveScaleSprite* tag = MoveScaleSprite::create(pictureOf("tag", item));
  if (!tag) return;
  tag->setIsClipe(false);
  // With the card at (250, 520) the area runs from 86 to 414 across and from 446 to 594 up.
  tag->setActiveRect(Rect::centredOn(getCard().getPosition(), kTagArea));
  putOnModel(*tag);
  playRandomModelWowSound(kPraiseSeconds);
}

void LetterFrontLayer::pickHeart(Letter::Side side, long item) {
  LooseHeart& heart = looseHeart(side);
  const std::string picture = pictureOf(getCategory(), item);
  // A side has one loose half at a time: while it is out, another pick just changes its picture.
  if (heart.sticker) {
    if (!heart.sticker->setTexture(picture)) return;
  } else {
    handOutHeart(side, picture);
    if (!heart.sticker) return;
  }
  // Stored only once the picture is in place, so that joinHeart uses the number of the half that
  // the player sees.
  heart.item = static_cast<int>(item);
  getCard().onHeartSign(side);
  hintOnce();
  playModelSoundByRandom(kHeartLines);
}

void LetterFrontLayer::handOutHeart(Letter::Side side, const std::string& picture) {
  const HeartPlaces& places = side == Letter::Left ? kLeftPlaces : kRightPlaces;
  NailDecoSprite* sticker = placeSticker(picture, places.appears, kLooseHeartZ);
  if (!sticker) return;
  looseHeart(side).sticker = sticker;
  sticker->setTouchBeginEffct("sound/tool/letter/touch.wav");
  // The target counts from the card's centre but is measured on the screen, so the card's position
  // is added.
  sticker->setactiveRect({getCard().getPosition() + places.target.origin, places.target.size});
  // The callbacks hold the side and not the sticker, since by the time they run looseHeart knows
  // which sticker is out.
  sticker->dropInRectCallBack = [this, side] { joinHeart(side); };
  sticker->outOfAreaCallBack = [this, side](Ref*) { takeBackHeart(side); };
}

void LetterFrontLayer::takeBackHeart(Letter::Side side) {
  // The pointer is cleared before the sticker goes, so that the next pick hands out a new one.
  getCard().removeChild(std::exchange(looseHeart(side).sticker, nullptr));
}

void LetterFrontLayer::joinHeart(Letter::Side side) {
  takeBackHeart(side);
  // Taking back the sticker leaves the item number in looseHeart, and the fixed half gets its
  // picture from it.
  if (getCard().combineHeart(side, looseHeart(side).item)) CMAudioUtil::playEffect("sound/tool/letter/com.m4a");
}

void LetterFrontLayer::hintOnce() {
  // insert reports true just the first time for a category, so the two heart tabs and the paint
  // each get their own hint.
  if (_hinted.insert(getCategory()).second) showHandHint();
}

}  // namespace velmaroth
