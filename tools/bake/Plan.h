#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// A job, with where it came from.
struct PlannedJob {
  Job job;
  Path recipe;
  std::string fingerprint;  ///< of its entry, its inputs and the baker
};

/// All that the recipes ask for. A faulty entry gives an error and leaves the others standing.
struct Plan {
  std::vector<PlannedJob> jobs;
  std::vector<std::string> errors;
};

/// Reads the recipes under `art` whose path contains `only`.
Plan makePlan(const Path& art, const std::string& only, const std::string& bakerVersion);

}  // namespace bake
