#include "framework/tools/RuntimeFactory.h"

#include <map>

namespace velmaroth::RuntimeFactory {
namespace {

/// Built on first use, since static initialisers of other files register here.
std::map<std::string, Creator>& creators() {
  static std::map<std::string, Creator> registered;
  return registered;
}

}  // namespace

void registRuntime(const std::string& name, Creator creator) {
  creators().emplace(name, creator);
}

Ref* getRuntimeByName(const std::string& name) {
  const auto found = creators().find(name);
  return found == creators().end() ? nullptr : found->second();
}

}  // namespace velmaroth::RuntimeFactory
