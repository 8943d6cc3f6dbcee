/*
 * Builds the finished garment from the choices of the earlier steps and lets the player decorate
 * it. itemClick sends the picked item by its tab to the pens, the stickers or changeClothes, and
 * all three work on the one _knit that initModel creates.
 */
#include "Classes/scene/Knit/DecorateLayer.h"

#include <array>

#include "Classes/scene/Knit/Garment.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr std::array decoBtns{"shade", "paint", "deco"};
constexpr Vec2 kGarmentPlace{320, 580};
constexpr int kGarmentZ = 100;

}  // namespace

DecorateLayer::DecorateLayer()
    : Decorator(
          *this,
          {.root = Garment::kRoot, .tabs = decoBtns, .tabSound = kButtonSound, .photoStyle = PhotoStyle::Garment}) {}

bool DecorateLayer::init() {
  if (!initWithStepType(KnitStepType::Decorate)) return false;
  initUI();
  if (!initModel()) return false;
  initGridView();
  initMaskImage();
  initPhotoShowWidget();
  announceStep();
  return true;
}

void DecorateLayer::replaceView() {
  setViewsVisible({"danse", "shuangse", "duose", "left", "right", "next", "make_popup"}, false);
}

bool DecorateLayer::initModel() {
  const GameData& data = *GameData::getInstance();
  // Kind and style were stored by KindLayer, colour and category by ColorLayer.
  _knit = Knit::create(data.getKnitkind(), data.getKnitStyle(), data.getKnitColor(), data.getToolName());
  if (!_knit) return false;
  _knit->setName("garment");
  placeModel(*_knit, kGarmentPlace, kGarmentZ);
  return true;
}

void DecorateLayer::itemClick(GridView& /*grid*/, long number) {
  const std::string tab = getCategory();
  getAdapter()->setChoose(static_cast<int>(number));
  // Set again on each pick, so leaving the paint tab for a shade or sticker also ends drawing.
  _knit->setEnableScribble(tab == "paint");
  CMAudioUtil::playEffect(kPickSound);
  playRandomModelWowSound(kPraiseSeconds);
  if (tab == "paint") {
    pickPaint(number);
  } else if (tab == "deco") {
    placeSticker(pictureOf(tab, number));
  } else {
    changeClothes(tab, number, false);
  }
}

void DecorateLayer::pickPaint(long item) {
  const bool isPen = pickPen(*_knit->getScribeNode(), item) && item != kWipeItem;
  // The flag is used up only by a real pen: wiping first still leaves the hint for the first
  // colour.
  if (isPen && std::exchange(_isFirstPaint, false)) showHandHint();
}

void DecorateLayer::changeClothes(const std::string& category, long item, bool unused) {
  Decorator::changeClothes(category, item, unused);
  _knit->changeSkin(pictureOf(category, item));
}

}  // namespace velmaroth
