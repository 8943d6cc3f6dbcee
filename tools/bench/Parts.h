// The parts of the benchmark. Each needs a process of its own, prints its measures, and tells whether their bars hold.
#pragma once

#include "tools/playtest/stage/Stage.h"

namespace velmaroth::bench {

bool measureLaunch(const Stage::Options& stage);
bool measureJourney(const Stage::Options& stage);
bool measureGrowth(const Stage::Options& stage);
bool measureRecolouring(const Stage::Options& stage);
bool measureSprites(const Stage::Options& stage);

}  // namespace velmaroth::bench
