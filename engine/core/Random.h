// Chance. Everything draws from the process's one generator, so that a seed repeats a whole run.
#pragma once

#include <cstdlib>

namespace velmaroth {

inline void seedRandom(long seed) {
  srand48(seed);
}

/// From 0 to `count` - 1; 0 when there is nothing to choose from.
inline long randomBelow(long count) {
  return count > 0 ? lrand48() % count : 0;
}

/// From `middle - spread` to `middle + spread`.
inline float randomAround(float middle, float spread) {
  return middle + spread * static_cast<float>(2 * drand48() - 1);
}

}  // namespace velmaroth
