/*
 * Registers the runners with Google Benchmark under one shared name, runs them interleaved, and
 * gathers the medians through a reporter that prints nothing. Results find their runner by the
 * order of registration, not by name.
 */
#include "tools/bench/Race.h"

#include <benchmark/benchmark.h>

#include <array>

namespace velmaroth::bench {
namespace {

constexpr int kTurns = 41;
constexpr int kRunsInATurn = 10;

class Medians final : public benchmark::BenchmarkReporter {
 public:
  explicit Medians(std::size_t runners) : milliseconds(runners) {}

  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The single repetitions are reported too and are passed over here. Families count from 0 in
      // the order of registration, so the index is the runner's own.
      if (run.aggregate_name == "median") milliseconds.at(run.family_index) = run.GetAdjustedRealTime();
    }
  }

  std::vector<double> milliseconds;
};

// The clock starts at the first KeepRunning, so the preparation and the warming run stay out of
// the figure.
void takeTurn(benchmark::State& state, const Runner& runner) {
  if (runner.prepare) runner.prepare();
  runner.work();  // warms the caches that the other runners have used
  while (state.KeepRunning()) runner.work();
}

}  // namespace

std::vector<double> race(const std::vector<Runner>& runners) {
  std::string program = "bench";
  std::string interleaved = "--benchmark_enable_random_interleaving=true";
  std::array arguments{program.data(), interleaved.data()};
  int count = arguments.size();
  benchmark::Initialize(&count, arguments.data());

  for (const Runner& runner : runners) {
    benchmark::RegisterBenchmark("runner", takeTurn, runner)
        ->Iterations(kRunsInATurn)
        ->Repetitions(kTurns)
        ->Unit(benchmark::kMillisecond);
  }
  Medians medians(runners.size());
  benchmark::RunSpecifiedBenchmarks(&medians);
  // Otherwise a second race in this process would run these runners again.
  benchmark::ClearRegisteredBenchmarks();
  return medians.milliseconds;
}

}  // namespace velmaroth::bench
