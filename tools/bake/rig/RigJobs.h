#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/recipe/Entry.h"

namespace bake {

/// A `rig` entry: a skeleton, its atlas and the atlas's picture.
Jobs rigJobs(const Entry& entry);

}  // namespace bake
