#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/recipe/Entry.h"

namespace bake {

/// A `copy` entry: the file as it is, once it is known to be well formed.
Jobs copyJobs(const Entry& entry);

}  // namespace bake
