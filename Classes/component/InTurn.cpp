#include "Classes/component/InTurn.h"

#include <algorithm>

namespace velmaroth {
namespace {

void startNext(const std::weak_ptr<const void>& owner, std::vector<std::string> paths, StartOne start) {
  if (paths.empty()) return;
  const std::string path = std::move(paths.back());
  paths.pop_back();
  start(path, [owner, paths = std::move(paths), start]() mutable {
    if (!owner.expired()) startNext(owner, std::move(paths), std::move(start));
  });
}

}  // namespace

void startInTurn(const std::weak_ptr<const void>& owner, std::vector<std::string> paths, StartOne start) {
  std::ranges::reverse(paths);  // taken from the back
  startNext(owner, std::move(paths), std::move(start));
}

}  // namespace velmaroth
