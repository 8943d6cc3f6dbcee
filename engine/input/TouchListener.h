// Receives touches one by one on behalf of a node; see `Node::addTouchListener`.
#pragma once

#include <functional>

#include "engine/input/Touch.h"

namespace velmaroth {

/// Whether a touch that a listener claims is kept from the listeners behind it.
enum class Swallow : bool { No, Yes };

/// A listener that claims a touch hears its moves, and then exactly one of `onEnded` and `onCancelled`. It is the
/// latter when the listener has been disabled or removed meanwhile, or when its node leaves the stage.
class TouchListener final : public Ref {
 public:
  explicit TouchListener(Swallow swallow) : _swallow(swallow) {}

  /// Returns whether the listener claims the touch.
  std::function<bool(Touch&)> onBegan;
  /// Where on the screen, in world points, the listener may claim a touch that begins; when set, `onBegan` hears only
  /// those. It is a rule without side effects, so that what judges the screen without touching it can ask it too.
  std::function<bool(Vec2)> claimsAt;
  std::function<void(Touch&)> onMoved;
  std::function<void(Touch&)> onEnded;
  std::function<void(Touch&)> onCancelled;

  bool isEnabled() const { return _enabled; }
  void setEnabled(bool enabled) { _enabled = enabled; }
  bool isSwallowing() const { return _swallow == Swallow::Yes; }
  void setSwallow(Swallow swallow) { _swallow = swallow; }

 private:
  Swallow _swallow;
  bool _enabled = true;
};

}  // namespace velmaroth
