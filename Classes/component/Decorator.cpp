/*
 * Joins tabs, stickers, pens and the hinting hand to a step. A touched tab opens or closes its
 * category and may finish the step, while a new sticker passes from placeSticker to putOnModel,
 * which adds it to the model with a burst of sparkles. placeModel has to come before stickers and
 * the hand, which are placed by the model, and without initHandHint no hand shows.
 */
#include "Classes/component/Decorator.h"

#include "engine/core/Format.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr int kSparkleZ = 32767;
constexpr Vec2 kHandWaits{320, 180};
constexpr Vec2 kHandFromModel{-50, 0};
constexpr float kHintSeconds = 2.5f;

}  // namespace

void Decorator::initUI() {
  initDetailPanel(*_step.getUILayer());
  initTabs(_step.getRootNode(), _setup.tabs, std::bind_front(&Decorator::onUiClick, this));
}

void Decorator::onUiClick(CheckBox& sender, CheckBox::EventType /*type*/) {
  CMAudioUtil::playEffect(_setup.tabSound);
  toggleTab(sender);
  if (isAllTypeSelected()) _step.finishOnce();
}

void Decorator::changeClothes(const std::string& /*category*/, long /*item*/, bool /*unused*/) {
  CMAudioUtil::playEffect("sound/tool/magic.mp3");
  _step.playRandomModelSound(StepLayer::kPraiseSeconds);
}

void Decorator::playParticleSystem(Vec2 worldPoint) const {
  ParticleSystem* sparkles = ParticleSystem::create("particle/dress.plist");
  if (!sparkles) return;
  // The burst removes itself when it ends, as nothing here keeps a pointer to it.
  sparkles->setAutoRemoveOnFinish(true);
  sparkles->setPosition(_step.getContentLayer()->convertToNodeSpace(worldPoint));
  _step.addToContentLayer(sparkles, kSparkleZ);
}

void Decorator::placeModel(Node& model, Vec2 designPoint, int z) {
  _model = &model;
  CMVisibleRect::setPosition(&model, designPoint);
  _step.addToContentLayer(&model, z);
}

std::string Decorator::pictureOf(const std::string& category, long item) const {
  return format("%s/%s/%ld.png", _setup.root, category, item);
}

void Decorator::putOnModel(GestureSprite& sticker, Vec2 offset, int z) const {
  sticker.setMinScale(1);
  sticker.setMaxScale(1);
  sticker.setPosition(_model->getContentCentre() + offset);
  _model->addChild(&sticker, z);
  // As a child of the model the sticker has its position in the model's space, while the sparkles
  // expect a world point.
  playParticleSystem(_model->convertToWorldSpace(sticker.getPosition()));
}

NailDecoSprite* Decorator::placeSticker(const std::string& picture, Vec2 offset, int z) const {
  NailDecoSprite* sticker = NailDecoSprite::create(picture);
  if (!sticker) return nullptr;
  sticker->setTouchEnable(true);
  // The sticker holds this callback itself, so the raw pointer does not outlive it; a counted
  // reference would keep the sticker alive through its own member.
  sticker->outOfAreaCallBack = [sticker](Ref*) { sticker->removeFromParent(); };
  putOnModel(*sticker, offset, z);
  return sticker;
}

bool Decorator::pickPen(ScribbleShapeNode& canvas, long item) {
  if (item == kWipeItem) {
    canvas.resetCanvas();
    return true;
  }
  const auto pens = GameData::getPenColors();
  // Item 2 is pen 0. An item below the wiping one turns into a huge unsigned number, for instance
  // 0 - 1 - 1, so the single test below rejects both ends of the range.
  const auto pen = static_cast<std::size_t>(item - kWipeItem - 1);
  if (pen >= pens.size()) return false;
  canvas.useTargetColor(pens[pen]->toPaint());
  return true;
}

void Decorator::initHandHint() {
  _handMotion.emplace(_step, kHandWaits);
}

void Decorator::showHandHint() const {
  Armature* hand = _handMotion ? _handMotion->get() : nullptr;
  if (!hand) return;
  hand->setPosition(_model->getPosition() + kHandFromModel);
  _handMotion->showFor(kHintSeconds);
}

}  // namespace velmaroth
