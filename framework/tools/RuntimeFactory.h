// Makes effects and logics by the class names that tool tables give.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace velmaroth {

namespace RuntimeFactory {

using Creator = Ref* (*)();

/// The first creator of a name wins.
void registRuntime(const std::string& name, Creator creator);
/// A new, autoreleased object; null for a name that nobody has registered.
Ref* getRuntimeByName(const std::string& name);

}  // namespace RuntimeFactory

/// A static one of these registers a class when its library loads.
struct CreateDynamic {
  CreateDynamic(const char* name, RuntimeFactory::Creator creator) { RuntimeFactory::registRuntime(name, creator); }
};

/// Stands between `Self` and its base, and gives it the creator to register.
template <class Self, class Base>
class Creatable : public Base {
 public:
  static Ref* createRuntime() { return make<Self>(); }
};

}  // namespace velmaroth
