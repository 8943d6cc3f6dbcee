// A patch of colour, placed by its centre, that reports the touches that begin on it and lets them through.
#pragma once

#include "Classes/sprites/touch/TouchHandling.h"
#include "engine/scene/Layer.h"

namespace velmaroth {

class TouchLayer final : public LayerColor, public OwnerData {
 public:
  /// A touch that ends outside the layer is not reported as ended.
  enum class TouchEventType { Began = 0, Moved = 1, EndedInside = 2, Cancelled = 3 };

  std::function<void(TouchLayer&, TouchEventType)> touchEventCallback;

  static TouchLayer* create(Size size, Color4B color) { return make<TouchLayer>(size, color); }
  bool init(Size size, Color4B color);

 private:
  void send(TouchEventType event) { notify(touchEventCallback, *this, event); }
};

}  // namespace velmaroth
