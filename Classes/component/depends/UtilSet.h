// General utilities: delayed calls, a lock against touches, and small helpers for nodes, chance, dates and texts.
#pragma once

#include "framework/layers/StudioLayer.h"

namespace velmaroth {

class UtilSet final : public Ref {
 public:
  static UtilSet* getInstance();

  /// Calls once, whatever becomes of the scene meanwhile: wrap a callback that uses a node in `weakly`.
  void delayInvoked(float delay, TimerCallback callback);

  /// Each lock swallows the running scene's touches until an unlock of its own.
  static void lockScreen();
  static void unlockScreen();

  /// Any widget of that name gets the callback, even one that is no `T` and so is not returned.
  template <class T = Button>
  static T* findViewByName(Node* root, std::string_view name, Widget::TouchCallback callback = {}) {
    return dynamic_cast<T*>(StudioLayer::findViewByName<Widget>(root, name, std::move(callback)));
  }

 private:
  UtilSet() = default;

  long _delayedCalls = 0;
};

}  // namespace velmaroth
