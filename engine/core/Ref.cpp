#include "engine/core/Ref.h"

#include <vector>

namespace velmaroth {
namespace {

std::vector<Ref*>& pool() {
  // Never destroyed: static objects may still release what they hold while the process exits.
  static auto* objects = new std::vector<Ref*>;
  return *objects;
}

}  // namespace

void Ref::release() {
  if (--_count > 0) return;
  _lifetime.reset();
  _count = 1;  // so that a destructor may briefly hold the object without deleting it again
  delete this;
}

void Ref::autorelease() {
  pool().push_back(this);
}

std::weak_ptr<void> Ref::getLifetime() const {
  if (!_lifetime) _lifetime = std::make_shared<char>();
  return _lifetime;
}

void Ref::drainPool() {
  while (!pool().empty()) {
    // An address left behind in the vector's spare room would hide a leaked object from the leak checker.
    Ref* object = std::exchange(pool().back(), nullptr);
    pool().pop_back();
    object->release();
  }
}

}  // namespace velmaroth
