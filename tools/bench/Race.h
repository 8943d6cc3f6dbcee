// Times pieces of work against each other with Google Benchmark.
#pragma once

#include <functional>
#include <vector>

namespace velmaroth::bench {

struct Runner {
  std::function<void()> work;
  std::function<void()> prepare;  ///< not timed; comes before each turn
};

/// The median real milliseconds of each runner's work. They take many short turns in a random order, so that whatever
/// else the machine does slows them alike.
std::vector<double> race(const std::vector<Runner>& runners);

}  // namespace velmaroth::bench
