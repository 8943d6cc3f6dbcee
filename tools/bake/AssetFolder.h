#pragma once

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>

#include "tools/bake/Plan.h"

namespace bake {

/// The folder that is baked into, and the manifest beside it that tells what each asset was made from. The manifest
/// is added to as jobs finish, so an interrupted bake carries on where it stopped.
class AssetFolder final {
 public:
  explicit AssetFolder(const Path& root);

  [[nodiscard]] bool isCurrent(const PlannedJob& planned) const;

  /// Runs a job and, if it succeeds, moves its outputs into place. Threads may call this at the same time.
  void run(const PlannedJob& planned);

  /// Removes the assets that were baked once and that none of `jobs` makes. Gives their number.
  int removeAllBut(const std::vector<PlannedJob>& jobs);

  /// Clears away the jobs' working files and the manifest's outdated lines.
  void tidy();

 private:
  void record(const std::string& output, const std::string& fingerprint);

  Path _root;
  Path _manifest;
  Path _staging;
  std::atomic<int> _jobsStarted = 0;
  std::mutex _mutex;
  std::map<std::string, std::string> _fingerprints;
  std::ofstream _journal;
};

}  // namespace bake
