// An armature that takes touches inside one rectangle of its own space, and can be dragged on request.
#pragma once

#include "Classes/sprites/touch/DragRule.h"
#include "Classes/sprites/touch/PushBack.h"
#include "Classes/sprites/touch/TouchHandling.h"
#include "engine/animation/Armature.h"

namespace velmaroth {

class CGArmature final : public Armature, public DragRule, public PushBack, public OwnerData {
 public:
  enum class TouchEventType {
    Began = 0,
    LongTouch = 1,
    Moved = 2,
    Ended = 3,
    EndedInside = 4,
    EndedOutside = 5,
    Cancelled = 6
  };

  std::function<void(CGArmature&, TouchEventType)> touchEventCallback;

  CGArmature() : PushBack(this) { setDragAble(false); }
  static CGArmature* create(const std::string& name, const Rect& touchRect) {
    return make<CGArmature>(name, touchRect);
  }
  bool init(const std::string& name, const Rect& touchRect);

  const Rect& getTouchRect() const { return _touchRect; }
  void setTouchRect(const Rect& rect);
  /// Shows the touch rectangle in red. Switched off, the red stays but no longer follows the rectangle.
  void setDebugMode(bool debugging);
  void initDebugLayer();

  bool onTouchBegan(Touch& touch);
  void onTouchMoved(Touch& touch);
  void onTouchEnded(Touch& touch);
  void onTouchCancelled(Touch& touch);
  void longTouchCall(float /*seconds*/) { send(TouchEventType::LongTouch); }

 private:
  bool isInTouchRect(const Touch& touch) const { return _touchRect.contains(convertToNodeSpace(touch.getLocation())); }
  void send(TouchEventType event) { notify(touchEventCallback, *this, event); }

  Rect _touchRect;
  RefPtr<Node> _debugLayer;
  bool _debugging = false;
};

}  // namespace velmaroth
