// Measures the game's speed and memory against the bars that it must hold; docs/performance.md describes them.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>

#include "engine/files/FileUtils.h"
#include "tools/bench/Parts.h"

namespace velmaroth::bench {
namespace {

// The child's verdict reaches its parent as one of these too.
enum ExitStatus { kHeld = 0, kMissed = 1, kBadUsage = 2 };

struct Part {
  std::string_view name;
  bool (*measure)(const Stage::Options&);
};

constexpr std::array kParts{Part{"launch", measureLaunch}, Part{"journey", measureJourney},
                            Part{"growth", measureGrowth}, Part{"recolouring", measureRecolouring},
                            Part{"sprites", measureSprites}};

bool measure(const Part& part) {
  const std::filesystem::path assets = FileUtils::findAssetsOfProgram();
  const std::filesystem::path out = assets.parent_path() / "bench-out";
  try {
    // Clears what an earlier part or run left, so that no part starts from another's output. A
    // failure here counts as a miss of the part.
    remove_all(out);
    return part.measure({.assets = assets, .out = out});
  } catch (const std::exception& error) {
    std::cerr << part.name << ": " << error.what() << '\n';
    return false;
  }
}

/// A process has one stage in its life, and one peak of memory.
bool measureApart(const Part& part) {
  const pid_t child = fork();
  // The child must end here. If it returned, it would go on through the loop in run() and fork the
  // remaining parts itself.
  if (child == 0) std::exit(measure(part) ? kHeld : kMissed);
  int status = 0;
  // A child killed by a signal has not exited, so a crash costs just its own part.
  if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
    std::cerr << part.name << ": did not run to its end\n";
    return false;
  }
  return WEXITSTATUS(status) == kHeld;
}

int run(const std::vector<std::string_view>& chosen) {
  const auto isPart = [](std::string_view name) { return std::ranges::count(kParts, name, &Part::name) > 0; };
  if (!std::ranges::all_of(chosen, isPart)) {
    std::cerr << "usage: bench";
    for (const Part& part : kParts) std::cerr << " [" << part.name << ']';
    std::cerr << '\n';
    return kBadUsage;
  }
  bool held = true;
  for (const Part& part : kParts) {
    // No names means all parts. They run in the order of kParts, each once, however they were
    // typed. The &= calls measureApart even after a miss, where && would skip the remaining parts.
    if (chosen.empty() || std::ranges::count(chosen, part.name) > 0) held &= measureApart(part);
  }
  return held ? kHeld : kMissed;
}

}  // namespace
}  // namespace velmaroth::bench

int main(int argc, char** argv) {
  // The braces hold a range that leaves out the program's name.
  return velmaroth::bench::run({argv + 1, argv + argc});
}
