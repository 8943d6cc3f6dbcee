/*
 * Plans the bake, clears out assets that no job makes, splits the planned jobs into current and
 * due, and runs the due ones on all cores. A job that fails adds a line to the report's errors and
 * the others carry on. The workers share one report, which they change only under a lock.
 */
#include "tools/bake/Bake.h"

#include <algorithm>
#include <thread>

#include "tools/bake/AssetFolder.h"
#include "tools/bake/Error.h"

namespace bake {
namespace {

// Threads draw indices from one shared counter, so a slow item holds up just its own thread.
// `workers` is declared after `next`, so its threads are joined before the counter goes away.
// Nothing may be thrown out of `work`, as that would end the program.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) {
        work(index);
      }
    });
  }
}

/// Gives the error, or nothing if the job succeeded.
std::string attempt(AssetFolder& folder, const PlannedJob& planned) {
  try {
    folder.run(planned);
    return {};
  } catch (const std::exception& error) {
    return fmt::format("{}: {}: {}", planned.recipe.string(), planned.job.outputs.front(), error.what());
  }
}

int outputCount(const PlannedJob& planned) {
  return static_cast<int>(planned.job.outputs.size());
}

}  // namespace

Report bakeAssets(const Options& options) {
  const Plan plan = makePlan(options.art, options.only, options.version);
  AssetFolder folder(options.out);
  Report report;
  report.errors = plan.errors;

  // Only a whole plan tells what is no longer made.
  if (options.only.empty() && plan.errors.empty()) {
    report.removed = folder.removeAllBut(plan.jobs);
  }

  // These point into `plan.jobs`, which stays unchanged until the workers are done.
  std::vector<const PlannedJob*> due;
  for (const PlannedJob& planned : plan.jobs) {
    if (folder.isCurrent(planned)) {
      report.unchanged += outputCount(planned);
    } else {
      due.push_back(&planned);
    }
  }

  std::mutex reporting;
  size_t done = 0;
  inParallel(due.size(), [&](size_t index) {
    std::string error = attempt(folder, *due[index]);
    const std::scoped_lock lock(reporting);
    if (error.empty()) {
      report.baked += outputCount(*due[index]);
    } else {
      report.errors.push_back(std::move(error));
    }
    if (options.progress) {
      options.progress(++done, due.size());
    }
  });

  folder.tidy();
  // Jobs finish in any order; sorting gives the same list each time.
  std::ranges::sort(report.errors);
  return report;
}

}  // namespace bake
