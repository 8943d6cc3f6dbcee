// A colour over the whole screen that reports the start of every touch and lets it through.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace velmaroth {

class MaskTouchLayer final : public LayerColor {
 public:
  std::function<void()> touchEventCallback;

  static MaskTouchLayer* create(Color4B color) { return make<MaskTouchLayer>(color); }
  bool init(Color4B color);
};

}  // namespace velmaroth
