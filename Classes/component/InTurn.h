// Begins background work on pictures one at a time, each when the one before has come in, so that no frame waits for
// two.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmaroth {

/// Begins the work for one picture and calls `done` on the main thread once it has come in, well or not.
using StartOne = std::function<void(const std::string& path, std::function<void()> done)>;

/// In the list's order. What is still to come once `owner` has gone is not begun.
void startInTurn(const std::weak_ptr<const void>& owner, std::vector<std::string> paths, StartOne start);

}  // namespace velmaroth
