/*
 * Runs the knitting itself: a picked wool goes on the needles, sideways swipes count as stitches,
 * and after 750 of them the garment is shown off large. init builds the gauge, the hands, the yarn
 * and the clipped cloth. A category button leads to its items, and itemClick passes the picked one
 * to changeClothes, which sets _canKnit. Touches then run through onHandClickBegin,
 * onHandClickMove and onHandClickEnd, while stitch advances _knitCount, the cloth and the gauge
 * together. knitEnd closes the round until another pick opens a new one.
 */
#include "Classes/scene/Knit/ColorLayer.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "Classes/GameData.h"
#include "engine/action/Actions.h"
#include "engine/animation/ArmatureData.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr const char* kFirstCategory = "shuangse";  // its first item is on the needles until a pick
constexpr const char* kMaskPicture = "knit/mask.png";
constexpr const char* kGaugeFrame = "content/hairspa/progress_bar_3.png";
constexpr const char* kHandsPicture = "animation/damaoyi/skeleton.png";  ///< the page of the knitting hands' atlas
constexpr const char* kKnitHintFile = "studio/animation/sewing-tips/control_motion.ExportJson";

// Places in the design frame.
constexpr Vec2 kHandsPlace{328, 730};
constexpr Vec2 kYarnPlace{320, 715};
constexpr Vec2 kClipPlace{320, 970};
constexpr Vec2 kHandHintPlace{320, 480};
constexpr Vec2 kKnitHintPlace{320, 320};
constexpr Vec2 kGaugeParked{-140, 480};
constexpr Vec2 kGaugeShown{60, 480};

constexpr int kYarnZ = -1;
constexpr int kHandsZ = 100;
constexpr int kGaugeZ = 200;
constexpr int kOutlineTag = 5555;
constexpr int kTrack = 0;

constexpr float kClipScale = 0.5f;
constexpr Vec2 kClothStart{0, 100};  // inside the clip
constexpr float kStitchReach = 5;    // a move must be wider than this to count
// This many stitches would lower the cloth by one visible height in the clip's units. The 750 of a
// garment add up to 750 / 1200 = 0.625 of it, and kClipScale halves that again outside the clip.
constexpr float kRowsPerScreenHeight = 1200;
constexpr float kStitchSeconds = 0.1f;
constexpr Vec2 kFinishedAboveCentre{0, 100};
constexpr float kFinishSeconds = 1;
constexpr float kGaugeInSeconds = 0.4f;
constexpr float kGaugeOutSeconds = 0.5f;
constexpr float kHandHintSeconds = 4;

// Both tests are strict: a move of (6, 4) counts, while (5, 0) is too short and (8, -9) is more
// vertical than sideways. The sign of x does not matter, so swipes to and fro both knit.
bool isStitch(Vec2 move) {
  return std::abs(move.x) > kStitchReach && std::abs(move.x) > std::abs(move.y);
}

}  // namespace

std::vector<std::string> ColorLayer::getPictures() {
  std::vector<std::string> pictures{kMaskPicture,  kGaugeFrame,   ProgressGauge::kFillingPicture,
                                    kPanelPicture, kHandsPicture, Garment::yarnPicture(kFirstCategory, 1)};
  std::ranges::copy(HandHint::getPictures(), std::back_inserter(pictures));
  std::ranges::copy(ArmatureDataManager::getPictures(kKnitHintFile), std::back_inserter(pictures));
  return pictures;
}

// Must name the same first item that initModel loads. For kind 1, style 2 these are
// content/knit/1/2/2/shuangse/1.png and content/knit/1/2/1/2.png.
std::vector<std::string> ColorLayer::getPictures(const Garment& garment) {
  return {garment.woolPicture(kFirstCategory, 1), garment.outlinePicture()};
}

bool ColorLayer::init() {
  constexpr std::array kRequiredPictures{kMaskPicture, kGaugeFrame, ProgressGauge::kFillingPicture, kPanelPicture};
  const auto loads = [](const char* path) { return TextureCache::getInstance().requireImage(path) != nullptr; };
  // The pictures are tried first, so a missing one ends init before the base class sets anything
  // up.
  if (!std::ranges::all_of(kRequiredPictures, loads) || !initWithStepType(KnitStepType::Color)) return false;
  // Has to come before initModel, which builds its picture paths from _garment.
  _garment = Garment::chosen();
  initUI();
  if (!initModel()) return false;
  initGridView({.border = "ui/item_border.png"});
  return true;
}

void ColorLayer::replaceView() {
  setViewsVisible({"make_popup", "left", "right", "next"}, false);
}

void ColorLayer::initElements() {
  setViewsVisible({"shade", "paint", "deco"}, false);
  // Each name serves twice: as the button's name in the view and, through toggleCategory, as the
  // category from which the picture paths are made.
  for (const char* category : {"danse", "shuangse", "duose"}) {
    findView<Button>(category, [this](Widget& sender, TouchPhase type) { onUiClick(sender, type); });
  }
  _handHint.emplace(*this, kHandHintPlace);
  _knitHint.emplace(*getUILayer(), kKnitHintFile, "control_motion", kKnitHintPlace);
  if (Armature* arrows = _knitHint->get()) {
    arrows->setLocalZOrder(0);  // under the panel
    arrows->play("standby");
  }
}

void ColorLayer::initUI() {
  initDetailPanel(*getUILayer());

  TouchListener& knitting = addTouchListener(Swallow::No);
  knitting.onBegan = [this](Touch& touch) { return onHandClickBegin(touch); };
  knitting.onMoved = [this](Touch& touch) { onHandClickMove(touch); };
  // A cancelled touch ends like a lifted one; otherwise the looping needle sound would play on.
  knitting.onEnded = knitting.onCancelled = [this](Touch& touch) { onHandClickEnd(touch); };

  // Part of the step rather than of the scene, so that it leaves with it even in the middle of a second garment.
  _barFrame = ProgressGauge::create(kGaugeFrame);
  CMVisibleRect::setPosition(_barFrame, kGaugeParked);
  addChild(_barFrame, kGaugeZ);
}

bool ColorLayer::initModel() {
  _knitSkeleton = SkeletonAnimation::create("animation/damaoyi/skeleton.json", "animation/damaoyi/skeleton.atlas");
  _cloth = GarmentSprite::create(kOutlineTag);
  if (!_knitSkeleton || !_cloth->change(_garment.woolPicture(kFirstCategory, 1), _garment.outlinePicture()))
    return false;

  _knitSkeleton->setStartListener(knitStartEvent);
  _knitSkeleton->setEndListener(knitEndEvent);
  CMVisibleRect::setPosition(_knitSkeleton, kHandsPlace);
  addToContentLayer(_knitSkeleton, kHandsZ);

  _yarn = Sprite::createOrBlank(Garment::yarnPicture(kFirstCategory, 1));
  CMVisibleRect::setPosition(_yarn, kYarnPlace);
  addToContentLayer(_yarn, kYarnZ);

  constexpr float kMaskThreshold = 0.05f;
  _clothClip = ClippingNode::create(Sprite::create(kMaskPicture));
  // Inverted, the clip hides the cloth where the mask's alpha is above the threshold and shows it
  // elsewhere, so the garment comes into view as stitch lowers it from behind the mask.
  _clothClip->setInverted(true);
  _clothClip->setAlphaThreshold(kMaskThreshold);
  _clothClip->setScale(kClipScale);
  CMVisibleRect::setPosition(_clothClip, kClipPlace);
  addToContentLayer(_clothClip);

  _cloth->setName("cloth");
  _cloth->setPosition(kClothStart);
  _clothClip->addChild(_cloth);
  return true;
}

std::string ColorLayer::getIconPath(const std::string& category) const {
  return _garment.woolFolder(category) + "/icon";
}

void ColorLayer::onUiClick(Widget& sender, TouchPhase type) {
  if (type != TouchPhase::Ended) return;
  CMAudioUtil::playEffect(kButtonSound);
  toggleCategory(sender.getName());
}

void ColorLayer::itemClick(GridView& /*grid*/, long number) {
  // A new pick starts the garment over: 400 stitches made in one wool do not count towards the
  // next.
  _knitCount = 0;
  _knitSkeleton->clearTrack(kTrack);
  showKnitHint(true);
  if (std::exchange(_firstPick, false)) _handHint->showFor(kHandHintSeconds);
  changeClothes(getAdapter()->getType(), number);
  playModelSoundByRandom(
      {"knitting/it will be a perfect one!.mp3", "knitting/the fabric feels so soft!.mp3", "knitting/so cute!.mp3"});
}

void ColorLayer::changeClothes(const std::string& category, long item) {
  const int number = static_cast<int>(item);
  getAdapter()->setChoose(number);
  CMAudioUtil::playEffect("sound/tool/select7.mp3");
  playRandomModelSound(kPraiseSeconds);
  if (!_cloth->change(_garment.woolPicture(category, number), _garment.outlinePicture())) return;

  // The growing and centring begun by knitEnd may still be running, and would pull the cloth away
  // from the start position set below.
  _cloth->stopAllActions();
  _cloth->setPosition(kClothStart);
  _cloth->setScale(1);
  _cloth->setColor(_garment.woolTint(category, number));
  _yarn->setTexture(Garment::yarnPicture(category, number));
  // Copied from the cloth, so ball and garment cannot differ in tint. Outside the plain category
  // this is white, which leaves the picture's own colours.
  _yarn->setColor(_cloth->getColor());
  _canKnit = true;
  // DecorateLayer::initModel reads both values back to build the same garment, so number and
  // category must be stored as a pair.
  GameData::getInstance()->setKnitColor(number);
  GameData::getInstance()->setToolName(category);
}

bool ColorLayer::onHandClickBegin(Touch& /*touch*/) {
  // True before the first successful pick, and again from a finished garment until the next one.
  if (!_canKnit) return false;
  // The flag stays set until knitEnd, so lifting the finger and starting again does not slide the
  // gauge in a second time.
  if (!std::exchange(_barShown, true)) {
    _barFrame->slideIn(kGaugeInSeconds, CMVisibleRect::getPosition(kGaugeShown));
  }
  return true;
}

void ColorLayer::onHandClickMove(Touch& touch) {
  if (isStitch(touch.getDelta())) {
    stitch();
  } else {
    // A pause or a vertical move stops the sound but keeps the count; the next stitch starts the
    // loop again.
    silenceNeedles();
  }
  // Equality is enough because stitch adds one at a time and knitEnd sets the count back to zero.
  if (_knitCount != kStitches) return;
  knitEnd();
  _canKnit = false;
}

void ColorLayer::onHandClickEnd(Touch& /*touch*/) {
  _knitSkeleton->clearTrack(kTrack);
  silenceNeedles();
}

void ColorLayer::stitch() {
  _knitSkeleton->addAnimation(kTrack, "animation", Loop::Yes);
  // The stored id keeps a second loop from starting on top of the first, since this runs for each
  // counted move.
  if (!_knitSoundId) _knitSoundId = CMAudioUtil::playEffect("knitting/knit.mp3", Loop::Yes);
  ++_knitCount;
  // With a visible height of 960, one stitch lowers the cloth by 960 / 1200 = 0.8.
  _cloth->runAction(moveBy(kStitchSeconds, {0, -CMVisibleRect::getVisibleSize().height / kRowsPerScreenHeight}));
  _barFrame->setPercentage(100.f * static_cast<float>(_knitCount) / kStitches);
}

void ColorLayer::silenceNeedles() {
  // The id is emptied as it is taken, so a second call, as when the finger lifts after a pause,
  // does nothing.
  if (const auto sound = std::exchange(_knitSoundId, std::nullopt)) CMAudioUtil::stopEffectBySoundId(*sound);
}

void ColorLayer::showKnitHint(bool show) const {
  if (Armature* arrows = _knitHint->get()) arrows->setVisible(show);
}

void ColorLayer::knitEnd() {
  _knitSkeleton->clearTrack(kTrack);
  _knitCount = 0;
  CMAudioUtil::playEffect(kGotSound);

  // The cloth's position is measured inside the clip, so the place in the scene has to be
  // converted first.
  const Vec2 middle = _clothClip->convertToNodeSpace(CMVisibleRect::getCenterOfScene() + kFinishedAboveCentre);
  // Scaling to 1 / 0.5 = 2 cancels the clip's own scale and brings the cloth to its full size.
  _cloth->runAction(spawn({scaleTo(kFinishSeconds, 1 / kClipScale), moveTo(kFinishSeconds, middle)}));
  _barFrame->slideOut(kGaugeOutSeconds, CMVisibleRect::getPosition(kGaugeParked));
  _barShown = false;

  playRandomModelWowSound(kPraiseSeconds);
  finishOnce();
  showKnitHint(false);
}

void ColorLayer::knitStartEvent(int /*track*/) {
  logLine("--------------knit start");
}

void ColorLayer::knitEndEvent(int /*track*/) {
  logLine("--------------knit end");
}

}  // namespace velmaroth
