// Pictures to press: a button, and a check box that changes state with each press.
#pragma once

#include "engine/ui/ImageView.h"

namespace velmaroth {

class Button : public ImageView {
 public:
  Button() { setTouchEnabled(true); }

  /// Without a picture of its own for the pressed state, the button shrinks a little. Null when `normal` does not load.
  static Button* create(const std::string& normal, const std::string& pressed = "") {
    return make<Button>(normal, pressed);
  }
  bool init(const std::string& normal, const std::string& pressed = "");

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  RefPtr<Sprite> _pressedFace;
};

class CheckBox final : public ImageView {
 public:
  enum class EventType { Selected = 0, Unselected = 1 };
  using EventCallback = std::function<void(CheckBox&, EventType)>;

  CheckBox() { setTouchEnabled(true); }

  /// `selected` is shown in place of `normal` while the box is selected. Null when `normal` does not load.
  static CheckBox* create(const std::string& normal, const std::string& selected) {
    return make<CheckBox>(normal, selected);
  }
  bool init(const std::string& normal, const std::string& selected);

  bool isSelected() const { return _selected; }
  /// Raises no event.
  void setSelected(bool selected) { _selected = selected; }
  /// Replaces the callback there was.
  void setEventCallback(EventCallback callback) { _onChange = std::move(callback); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  void onClick() override;

 private:
  RefPtr<Sprite> _selectedFace;
  EventCallback _onChange;
  bool _selected = false;
};

}  // namespace velmaroth
