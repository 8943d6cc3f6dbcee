// Named events that any part of the game may send and hear, and the device's back key.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmaroth {

class EventCustom final {
 public:
  EventCustom(std::string name, std::any userData) : _name(std::move(name)), _userData(std::move(userData)) {}

  const std::string& getName() const { return _name; }
  /// The pointer that was sent; null when it was not a `T*`.
  template <class T>
  T* getUserData() const {
    T* const* pointer = std::any_cast<T*>(&_userData);
    return pointer ? *pointer : nullptr;
  }

 private:
  std::string _name;
  std::any _userData;
};

/// A listener hears events for as long as its subscription is held.
using Subscription = std::shared_ptr<void>;

class EventDispatcher final {
 public:
  static EventDispatcher& getInstance();

  [[nodiscard]] Subscription addCustomEventListener(std::string name, std::function<void(EventCustom&)> callback);
  /// Listeners are called at once, oldest first. `userData` is a pointer that stays good for the call.
  void dispatchCustomEvent(const std::string& name, std::any userData = {});

  /// Handlers are asked newest first, until one returns true.
  [[nodiscard]] Subscription addBackKeyHandler(std::function<bool()> handler);
  void dispatchBackKey();

 private:
  struct Listener {
    std::string name;
    std::function<void(EventCustom&)> callback;
  };

  std::vector<std::weak_ptr<Listener>> _listeners;
  std::vector<std::weak_ptr<std::function<bool()>>> _backKeyHandlers;
};

}  // namespace velmaroth
