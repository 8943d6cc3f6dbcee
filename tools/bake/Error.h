#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace bake {

/// A fault in the art, worded for the artist who has to mend it.
class Error final : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> pattern, Args&&... args)
      : std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...)) {}
};

/// Calls `work`, and puts `place` in front of the message of whatever it throws.
template <class Work>
auto within(const std::string& place, const Work& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw Error("{}: {}", place, error.what());
  }
}

}  // namespace bake
