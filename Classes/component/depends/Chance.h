// Random numbers from ranges. A reversed range is reported, and gives its minimum or nothing.
#pragma once

#include <vector>

#include "Classes/component/depends/Caller.h"

namespace velmaroth::chance {

/// Seeds the generator with the microseconds of the device's clock.
void reseed();

/// From `min` to `max`, both included.
int between(int min, int max, Caller caller = Caller::here());

/// Where a range of decimals ends.
enum class UpTo { Max, JustBelowMaxPlusOne };
/// From `min` upward, in steps of ten to the power of minus `digits`.
float decimal(float min, float max, float digits, UpTo end = UpTo::Max, Caller caller = Caller::here());

/// Appends `count` different numbers from `min` to `max`, or all of them when there are fewer.
void appendDifferent(int min, int max, int count, std::vector<int>& out, Caller caller = Caller::here());

/// True with this probability, which counts in whole hundredths.
bool happens(float probability);

}  // namespace velmaroth::chance
