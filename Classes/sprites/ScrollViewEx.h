// A scroll view whose content follows the finger at half its speed, and at an eighth past its left or right end.
#pragma once

#include "engine/ui/ScrollView.h"

namespace velmaroth {

class ScrollViewEx final : public ScrollView {
 public:
  static ScrollViewEx* create() { return autoreleased<ScrollViewEx>(); }

 protected:
  void handleMoveLogic(Touch& touch) override {
    const bool pastSide = getDirection() == Direction::Horizontal && isOutOfBoundary();
    dragBy(getLocalDelta(touch) / (pastSide ? 8 : 2));
  }
};

}  // namespace velmaroth
