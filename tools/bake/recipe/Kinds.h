#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/recipe/Entry.h"

namespace bake {

/// The jobs that an entry stands for. This is asked on every run, so the slow work belongs in `Job::make`.
Jobs jobsOf(const Entry& entry);

}  // namespace bake
