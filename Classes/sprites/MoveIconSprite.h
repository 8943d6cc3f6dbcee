// An icon that jumps to any touch on the screen and is dragged from there. It keeps no touch from other nodes.
#pragma once

#include "Classes/sprites/touch/ResponseRectSprite.h"

namespace velmaroth {

class MoveIconSprite final : public ResponseRectSprite {
 public:
  enum class TouchEventType { Moved = 1, Ended = 2, EndedInside = 3, EndedOutside = 4, Cancelled = 5 };

  std::function<void(MoveIconSprite&, TouchEventType)> touchEventCallback;

  static MoveIconSprite* create(const std::string& path) { return make<MoveIconSprite>(path); }
  bool init(const std::string& path);

  /// Also puts the response point back on the anchor.
  void onEnter() override;

  bool touchBegan(Touch& touch);
  void touchMoved(Touch& touch);
  void touchEnded(Touch& touch);
  void touchCanceled(Touch& touch);

 private:
  void send(TouchEventType event) { notify(touchEventCallback, *this, event); }
};

}  // namespace velmaroth
