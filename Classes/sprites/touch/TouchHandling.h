// What every touch-aware component does: it binds its handlers, times long touches and tells its owner.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Notify.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace velmaroth {

/// A free text that a component keeps for its owner.
class OwnerData {
 public:
  const std::string& getData() const { return _data; }
  void setData(std::string data) { _data = std::move(data); }

 private:
  std::string _data;
};

template <class T>
void bindTouchHandlers(T* node, Swallow swallow, bool (T::*began)(Touch&), void (T::*moved)(Touch&),
                       void (T::*ended)(Touch&), void (T::*cancelled)(Touch&)) {
  TouchListener& listener = node->addTouchListener(swallow);
  listener.onBegan = std::bind_front(began, node);
  listener.onMoved = std::bind_front(moved, node);
  listener.onEnded = std::bind_front(ended, node);
  listener.onCancelled = std::bind_front(cancelled, node);
}

inline constexpr float kLongTouchSeconds = 0.4f;
inline constexpr const char* kLongTouchTimer = "long touch";

/// Has the node's `longTouchCall` called after that time, unless `stopLongTouch` comes first.
template <class T>
void startLongTouch(T* node, float seconds = kLongTouchSeconds) {
  node->schedule(kLongTouchTimer, Timing::once(seconds), std::bind_front(&T::longTouchCall, node));
}

inline void stopLongTouch(Node* node) {
  node->unschedule(kLongTouchTimer);
}

}  // namespace velmaroth
