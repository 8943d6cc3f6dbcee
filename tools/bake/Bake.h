#pragma once

#include <functional>

#include "tools/bake/Files.h"

namespace bake {

struct Options {
  Path art = "art";
  Path out = "build/assets";
  std::string only;     ///< if not empty, just the recipes whose path contains it are baked, and nothing is removed
  std::string version;  ///< of the baker; when it changes, everything is baked again

  /// Told of each finished job, by one thread at a time.
  std::function<void(size_t done, size_t total)> progress;
};

/// What a run did. The counts are of assets.
struct Report {
  int baked = 0;
  int unchanged = 0;
  int removed = 0;
  std::vector<std::string> errors;
};

/// Brings the asset folder up to date, on all cores. Faults in the art are reported; it throws only when it cannot
/// use the folders at all.
Report bakeAssets(const Options& options);

}  // namespace bake
