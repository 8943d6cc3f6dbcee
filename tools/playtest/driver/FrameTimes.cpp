/*
 * Keeps a count for each duration, rounded to steps of 10 microseconds, and adds up these counts
 * from the shortest to find a percentile.
 */
#include "tools/playtest/driver/FrameTimes.h"

namespace velmaroth::playtest {

void FrameTimes::add(std::chrono::nanoseconds time) {
  ++_frames[std::chrono::round<Step>(time)];
  ++_count;
}

double FrameTimes::percentile(double share) const {
  long counted = 0;
  for (const auto& [time, frames] : _frames) {
    counted += frames;
    // With 200 frames and a share of 0.95, this is the first step by which 190 are counted.
    if (counted >= share * _count) return std::chrono::duration<double, std::milli>(time).count();
  }
  return 0;
}

}  // namespace velmaroth::playtest
