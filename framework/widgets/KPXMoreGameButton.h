// The button that opens the more-games panel.
#pragma once

#include "engine/ui/Button.h"

namespace velmaroth {

class KPXMoreGameButton final : public Button {
 public:
  /// The small one is made to sit in the button bar. Never null: without its picture the button is blank.
  static KPXMoreGameButton* create(bool small) { return make<KPXMoreGameButton>(small); }
  bool init(bool small);

  Size getButtonSize() const { return getContentSize(); }
  void setClickCall(std::function<void()> call) { _clickCall = std::move(call); }

 protected:
  void onClick() override;

 private:
  std::function<void()> _clickCall;
};

}  // namespace velmaroth
