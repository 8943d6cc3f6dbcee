// A full-screen veil that swallows touches while it is visible.
#pragma once

#include "engine/scene/Layer.h"

namespace velmaroth {

class PopLayer : public LayerColor {
 public:
  explicit PopLayer(Color4B color);
  static PopLayer* create(Color4B color) { return autoreleased<PopLayer>(color); }

  /// Whether a touch that begins now is kept from everything behind the veil.
  virtual bool isHolding() const { return isShown(); }

  /// Also cancels the other fingers that are down, which could otherwise still press what lies behind the veil.
  void onEnter() override;
};

}  // namespace velmaroth
