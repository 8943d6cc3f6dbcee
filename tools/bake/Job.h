#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/Files.h"

namespace bake {

/// One piece of work, which makes one or more assets. It runs again only when its recipe entry, one of its inputs or
/// the baker has changed, or when one of its outputs is missing.
struct Job {
  /// Every file that `make` depends on.
  Paths inputs;

  /// What it makes, relative to the asset root.
  std::vector<std::string> outputs;

  /// Writes `files[i]` for `outputs[i]`, or throws. It runs on any thread, alongside other jobs. The files have their
  /// outputs' extensions and lie in a folder of the job's own, which it may also use for scratch files.
  std::function<void(const Paths& files)> make;
};

using Jobs = std::vector<Job>;

}  // namespace bake
