/*
 * Builds a card step in a fixed order, with the card made after the tabs and before the grid, and
 * announces the step last. The front and back steps change parts of this through the virtual
 * methods.
 */
#include "Classes/scene/Letter/LetterCardLayer.h"

#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr Vec2 kCardPlace{250, 520};
constexpr float kCardScale = 1.12f;

}  // namespace

LetterCardLayer::LetterCardLayer(std::span<const char* const> tabs)
    : Decorator(*this, {.root = "content/card", .tabs = tabs, .tabSound = kPickSound, .photoStyle = PhotoStyle::Card}) {
}

bool LetterCardLayer::initCardStep(LetterStepType step) {
  // Runs initElements as well, when there is no card yet, so getCard must not be used there.
  if (!initWithStepType(step)) return false;
  initUI();
  if (!initModel()) return false;
  initGridView(getPanelStyle());
  initMaskImage();
  initPhotoShowWidget();
  announceStep();
  return true;
}

void LetterCardLayer::initElements() {
  auto* fold = findView<CheckBox>("out");
  if (!fold) return;
  fold->setSelected(true);
  fold->setEventCallback([this](CheckBox&, CheckBox::EventType type) {
    CMAudioUtil::playEffect("ui/button_common.mp3");
    getActionTimeLine().play(type == CheckBox::EventType::Selected ? "box_in" : "box_out");
  });
}

bool LetterCardLayer::initModel() {
  // getCard dereferences this pointer unchecked, so an override has to call this method first.
  _card = Letter::create();
  if (!_card) return false;
  placeModel(*_card, kCardPlace, 0);
  _card->setScale(kCardScale);
  return true;
}

}  // namespace velmaroth
