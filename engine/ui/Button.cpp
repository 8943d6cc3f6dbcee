/*
 * Picks the face to draw from the pressed or selected state, and falls back on the normal picture
 * when there is no other.
 */
#include "engine/ui/Button.h"

#include "engine/core/Notify.h"

namespace velmaroth {
namespace {

constexpr float kPressedScale = 0.92f;

Sprite* otherFace(const std::string& path, const std::string& normal) {
  // Null also when the picture fails to load, so init() still succeeds if the normal one loads.
  return path.empty() || path == normal ? nullptr : Sprite::create(path);
}

}  // namespace

bool Button::init(const std::string& normal, const std::string& pressed) {
  _pressedFace = otherFace(pressed, normal);
  return loadTexture(normal);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
  if (isPressed() && _pressedFace) {
    drawFace(renderer, state, *_pressedFace, 1);
  } else {
    // Shrinking marks the press only when no pressed face exists.
    drawFace(renderer, state, getFace(), isPressed() ? kPressedScale : 1);
  }
}

bool CheckBox::init(const std::string& normal, const std::string& selected) {
  _selectedFace = otherFace(selected, normal);
  return loadTexture(normal);
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
  drawFace(renderer, state, _selected && _selectedFace ? *_selectedFace : getFace(), isPressed() ? kPressedScale : 1);
}

void CheckBox::onClick() {
  // Flipped before notifying, so the callback sees the new state.
  _selected = !_selected;
  notify(_onChange, *this, _selected ? EventType::Selected : EventType::Unselected);
}

}  // namespace velmaroth
