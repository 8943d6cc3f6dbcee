/*
 * Keeps a queue of texts and lays a panel with the first one over the game. While a panel is up,
 * touches and the back key go to it. Closing it drops the first text, and the following `update`
 * builds a panel for the next.
 */
#include "desktop/Notices.h"

#include <algorithm>

#include "desktop/Lettering.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

namespace velmaroth::desktop {
namespace {

constexpr Color4B kVeil{0, 0, 0, 150};
constexpr Color3B kInk{122, 47, 98};
constexpr Size kTextBox{420, 240};
constexpr Vec2 kCloseFromCentre{228, 132};
constexpr float kDeafSeconds = 0.3f;  // the second half of a double tap must not close what the first has opened

Node* makePanel(const std::string& text) {
  Node* veil = LayerColor::create(kVeil);
  const auto place = [veil](Node* part, Vec2 fromCentre) {
    if (part) part->setPosition(veil->getContentCentre() + fromCentre);
    veil->addChild(part);
  };
  place(Sprite::create("content/ui/alert/panel.png"), {});
  place(letter(text, kTextBox, kInk), {});
  place(Sprite::create("content/ui/alert/close.png"), kCloseFromCentre);
  return veil;
}

}  // namespace

void Notices::show(const std::string& text) {
  if (std::ranges::find(_texts, text) == _texts.end()) _texts.push_back(text);
}

void Notices::update(float seconds) {
  _shownSeconds += seconds;
  if (_overlay || _texts.empty()) return;
  // From here on `handleTouch` keeps touches from the game, which would miss the end of one that
  // it had seen begin.
  TouchDispatcher::getInstance().cancelAll();
  _overlay = makePanel(_texts.front());
  _shownSeconds = 0;
}

bool Notices::handleTouch(const TouchEvent& event) {
  if (!_overlay) return false;
  // Only the finger noted here can close the panel by lifting, so one that was already down when
  // the panel came closes nothing.
  if (event.phase == TouchPhase::Began && _shownSeconds >= kDeafSeconds) _closingFinger = event.finger;
  if (event.phase == TouchPhase::Ended && event.finger == _closingFinger) close();
  return true;
}

bool Notices::handleBackKey() {
  if (!_overlay) return false;
  close();
  return true;
}

void Notices::close() {
  // The list is not empty here: a panel is up, and its text stays first because `show` adds at the
  // back.
  _texts.pop_front();
  _overlay = nullptr;
  _closingFinger.reset();
}

}  // namespace velmaroth::desktop
