/*
 * Plays the opening once and the same round ten times, and requires that nodes, textures and
 * texture memory after the last round are no higher than after the second.
 */
#include "tools/bench/Parts.h"
#include "tools/bench/Scorecard.h"
#include "tools/playtest/driver/Driver.h"

namespace velmaroth::bench {
namespace {

constexpr int kSettledRound = 2;
constexpr int kLastRound = 10;

// Constructing one takes a snapshot, since the initialisers read the live counts at that moment.
struct Stock {
  double nodes = Node::liveCount();
  double textures = Texture2D::liveCount();
  double textureKilobytes = static_cast<double>(Texture2D::liveBytes()) / 1024;
};

}  // namespace

bool measureGrowth(const Stage::Options& stage) {
  playtest::Player::Options options{.stage = stage};
  options.stage.fillsPixels = false;
  playtest::Driver driver(options);
  driver.runFile(VELMAROTH_BENCH_SCRIPTS "/opening.play");
  Stock settled;
  for (int round = 1; round <= kLastRound; ++round) {
    driver.runFile(VELMAROTH_BENCH_SCRIPTS "/round.play");
    // What the first rounds load and keep is part of the starting point, so only later growth
    // counts.
    if (round == kSettledRound) settled = Stock();
  }

  Scorecard card;
  const auto compare = [&](const char* what, double Stock::*figure, const char* unit) {
    // A fresh snapshot for each figure; no script runs between them, so they describe the same
    // state.
    const double last = Stock().*figure;
    card.atMost(format("growth of %s, round %d to %d", what, kSettledRound, kLastRound), last - settled.*figure, 0,
                unit, format("%.0f, then %.0f", settled.*figure, last));
  };
  compare("nodes", &Stock::nodes, "");
  compare("textures", &Stock::textures, "");
  compare("texture memory", &Stock::textureKilobytes, "kB");
  return card.holds();
}

}  // namespace velmaroth::bench
