#include <cstdlib>

#include "engine/core/Format.h"
#include "tools/bench/Parts.h"
#include "tools/bench/Samples.h"
#include "tools/bench/Scorecard.h"

namespace velmaroth::bench {
namespace {

constexpr int kLaunches = 5;

}  // namespace

// The whole life of a process that draws one frame, so loading the libraries counts, and so does shutting down.
bool measureLaunch(const Stage::Options& stage) {
  const auto playtest = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
  setenv("PLAYTEST", playtest.c_str(), 1);
  setenv("SCRIPT", VELMAROTH_BENCH_SCRIPTS "/first_picture.play", 1);
  setenv("OUT", stage.out.c_str(), 1);
  std::vector<double> seconds(kLaunches);
  for (double& launch : seconds) {
    launch = millisecondsOf([] {
               if (std::system(R"("$PLAYTEST" "$SCRIPT" --out "$OUT" >/dev/null)") != 0) {
                 throw std::runtime_error("the game did not launch");
               }
             }) /
             1000;
  }
  Scorecard card;
  card.atMost("launch to first picture", std::ranges::max(seconds), 0.5, "s", format("the slowest of %d", kLaunches));
  return card.holds();
}

}  // namespace velmaroth::bench
