// Counted objects, the pointers that hold them, and the one way they are made.
#pragma once

#include <memory>
#include <utility>

namespace velmaroth {

/// Base of every counted object. It starts with one reference and is deleted when the last is given up.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++_count; }
  void release();
  /// Gives up one reference at the end of the frame.
  void autorelease();
  int getReferenceCount() const { return _count; }

  /// Expires as soon as the object begins to be destroyed.
  std::weak_ptr<void> getLifetime() const;

  /// Gives up the references that `autorelease` has put off.
  static void drainPool();

 protected:
  virtual ~Ref() = default;

 private:
  int _count = 1;
  mutable std::shared_ptr<void> _lifetime;
};

/// Holds one reference. It converts to and from a plain pointer, which holds none.
template <class T>
class RefPtr final {
 public:
  RefPtr() = default;
  RefPtr(T* object) : _object(object) {
    if (_object) _object->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other._object) {}
  RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }
  ~RefPtr() {
    if (_object) _object->release();
  }

  /// Takes over a reference that the caller owns.
  static RefPtr adopt(T* object) {
    RefPtr pointer;
    pointer._object = object;
    return pointer;
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  operator T*() const { return _object; }

 private:
  T* _object = nullptr;
};

/// Points at an object without keeping it, and reads as null once it has gone.
template <class T>
class WeakPtr final {
 public:
  WeakPtr() = default;
  WeakPtr(T* object) : _object(object) {
    if (object) _lifetime = object->getLifetime();
  }

  T* get() const { return _lifetime.expired() ? nullptr : _object; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  T* _object = nullptr;
  std::weak_ptr<void> _lifetime;
};

/// Wraps a callback that may outlive `owner`: it does nothing once the owner has gone.
template <class Callback>
auto weakly(Ref* owner, Callback callback) {
  return [weak = WeakPtr<Ref>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
    if (const RefPtr<Ref> alive = weak.get()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

/// Constructs an object that lives to the end of the frame, or for as long as something holds it.
template <class T, class... Arguments>
T* autoreleased(Arguments&&... arguments) {
  auto* object = new T(std::forward<Arguments>(arguments)...);
  object->autorelease();
  return object;
}

/// What every `create` does: allocates, calls `init` and autoreleases. A failed `init` gives null.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
  auto* object = new T();
  if (!object->init(std::forward<Arguments>(arguments)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace velmaroth
