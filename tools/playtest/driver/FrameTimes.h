// Counts how long frames took, in little memory however many there are.
#pragma once

#include <chrono>
#include <map>

namespace velmaroth::playtest {

class FrameTimes final {
 public:
  void add(std::chrono::nanoseconds time);
  long getCount() const { return _count; }
  /// The milliseconds within which this share (0 to 1) of the frames was done.
  double percentile(double share) const;

 private:
  using Step = std::chrono::duration<long, std::ratio<1, 100'000>>;

  std::map<Step, long> _frames;
  long _count = 0;
};

}  // namespace velmaroth::playtest
