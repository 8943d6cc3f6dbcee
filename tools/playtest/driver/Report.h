// The texts of the trace's `state` and `frames` lines.
#pragma once

#include <string>

#include "tools/playtest/driver/FrameTimes.h"

namespace velmaroth::playtest {

std::string describeState();
std::string describeFrames(const FrameTimes& times);
/// The most memory that this process has had.
double peakMegabytes();

}  // namespace velmaroth::playtest
