// An unseen veil over a whole screen, laid while something on it must not be interrupted.
#pragma once

#include "framework/layers/PopLayer.h"

namespace velmaroth {

/// A lock lies over all that its screen shows, and so over a dialog put to the player meanwhile. A dialog is not part
/// of the screen, though: while one is open the lock leaves the touches to it, and the dialog's own veil keeps them
/// from the screen until it is answered.
class ScreenLock final : public PopLayer {
 public:
  explicit ScreenLock(Color4B color) : PopLayer(color) {}
  static ScreenLock* create(Color4B color = {}) { return autoreleased<ScreenLock>(color); }

  bool isHolding() const override;
};

}  // namespace velmaroth
