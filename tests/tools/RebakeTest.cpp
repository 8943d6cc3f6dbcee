/*
 * Bakes repeatedly in one workshop and checks the report's counts and the files left behind. The
 * steps of a test build on the manifest and assets of the steps before, so their order matters.
 */
#include "tests/tools/Workshop.h"

namespace bake {
namespace {

using RebakeTest = Workshop;

TEST_F(RebakeTest, OnlyWhatChangedIsBakedAgain) {
  const std::string recipe = R"([{"copy": "a.txt", "out": "a b.txt"},
      {"sheet": "s.svg", "show": [{"id": "a", "inside": "mask.svg#a"}], "out": "p.png"}])";
  write("a.txt", "one");
  writeSheet("s.svg", R"(<rect id="a" width="9" height="9"/>)");
  writeSheet("mask.svg", R"(<rect id="a" width="2" height="2"/>)");
  EXPECT_EQ(bake(recipe).baked, 2);
  EXPECT_EQ(bake(recipe).unchanged, 2);

  write("a.txt", "two");
  EXPECT_EQ(bake(recipe).baked, 1);
  EXPECT_EQ(readFile(options.out / "a b.txt"), "two");

  // The mask is named only by `inside`, yet its change must rebake the picture, now cut to 3 by 3.
  writeSheet("mask.svg", R"(<rect id="a" width="3" height="3"/>)");
  EXPECT_EQ(bake(recipe).baked, 1);
  EXPECT_EQ(picture("p.png").size(), "3x3");

  std::filesystem::remove(options.out / "p.png");
  EXPECT_EQ(bake(recipe).baked, 1);

  options.version = "newer";
  EXPECT_EQ(bake(recipe).baked, 2);
}

TEST_F(RebakeTest, WhatNoRecipeMakesIsRemovedOnceAllRecipesAreKnown) {
  write("a.txt", "a");
  write("hats/hats.recipe.json", R"([{"copy": "../a.txt", "out": "hat.txt"}])");
  bakeCleanly(R"([{"copy": "a.txt", "out": "old/deep/a.txt"}])");
  writeFile(options.out / "mine.txt", "not the baker's");

  // A torn recipe could be the one that makes the old asset, so nothing may be removed yet; nor
  // may it be when `only` narrows the run.
  EXPECT_EQ(bake("[ torn").errors.size(), 1U);
  options.only = "hats";
  bakeCleanly("[ torn");
  EXPECT_EQ(assets(), "hat.txt mine.txt old/deep/a.txt");

  options.only = "";
  // The file the manifest does not list survives, while the emptied folders go with the stale
  // asset.
  EXPECT_EQ(bake("[]").removed, 1);
  EXPECT_EQ(assets(), "hat.txt mine.txt");
  EXPECT_FALSE(exists(options.out / "old"));
}

TEST_F(RebakeTest, AFailedJobKeepsTheLastGoodAssetAndFailsUntilItIsMended) {
  const std::string recipe = R"([{"copy": "bar.json", "out": "bar.csb"}])";
  write("bar.json", "[1]");
  bakeCleanly(recipe);
  write("bar.json", "[2");
  EXPECT_EQ(bake(recipe).errors.size(), 1U);
  // The failure recorded no new fingerprint, so the same job is tried and reported again.
  EXPECT_EQ(bake(recipe).errors.size(), 1U);
  EXPECT_EQ(readFile(options.out / "bar.csb"), "[1]");
}

}  // namespace
}  // namespace bake
