/*
 * Keeps listeners and back-key handlers by weak pointer, while the subscription handed to the
 * caller owns the entry, so letting go of it is all that unsubscribing takes. Dispatch locks an
 * entry just before calling it and skips one that an earlier callback has dropped.
 */
#include "engine/input/EventDispatcher.h"

namespace velmaroth {
namespace {

template <class T>
Subscription subscribe(std::vector<std::weak_ptr<T>>& list, T entry) {
  // Dead entries are swept out here, whenever something subscribes; dispatch merely steps over
  // them.
  std::erase_if(list, [](const auto& weak) { return weak.expired(); });
  auto held = std::make_shared<T>(std::move(entry));
  list.push_back(held);
  return held;
}

}  // namespace

EventDispatcher& EventDispatcher::getInstance() {
  static auto* instance = new EventDispatcher;
  return *instance;
}

Subscription EventDispatcher::addCustomEventListener(std::string name, std::function<void(EventCustom&)> callback) {
  return subscribe(_listeners, {std::move(name), std::move(callback)});
}

// Both dispatches walk a copy, since a callback may subscribe.
void EventDispatcher::dispatchCustomEvent(const std::string& name, std::any userData) {
  EventCustom event(name, std::move(userData));
  for (const auto& weak : std::vector(_listeners)) {
    if (const auto listener = weak.lock(); listener && listener->name == name) listener->callback(event);
  }
}

Subscription EventDispatcher::addBackKeyHandler(std::function<bool()> handler) {
  return subscribe(_backKeyHandlers, std::move(handler));
}

void EventDispatcher::dispatchBackKey() {
  // Built from the reverse iterators: handlers added as A, B, C are asked as C, B, A.
  const std::vector newestFirst(_backKeyHandlers.rbegin(), _backKeyHandlers.rend());
  for (const auto& weak : newestFirst) {
    if (const auto handler = weak.lock(); handler && (*handler)()) return;
  }
}

}  // namespace velmaroth
