// Timing a piece of work, and the middle of many such figures.
#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace velmaroth::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

double millisecondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> samples) {
  if (samples.empty()) throw std::logic_error("nothing was measured");
  const auto middle = samples.begin() + std::ssize(samples) / 2;
  std::ranges::nth_element(samples, middle);
  return *middle;
}

}  // namespace velmaroth::bench
