#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/recipe/Entry.h"

namespace bake {

/// A `show` entry: one picture, written to each of its paths.
Jobs pictureJobs(const Entry& entry);

}  // namespace bake
