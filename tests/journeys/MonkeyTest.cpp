// A short, fixed part of what tools/playtest/soak.sh does at length.
#include <array>

#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using MonkeyTest = JourneyTest;

// Tries every length from 1 to 199 frames, so that a gesture cut short at any point would show up
// as a wrong frame count or a finger still down.
TEST_F(MonkeyTest, TakesItsFramesExactlyAndLeavesNothingHeld) {
  for (int frames = 1; frames < 200; ++frames) {
    const long start = player().getFrame();
    play(format("monkey %d", frames));
    ASSERT_EQ(player().getFrame() - start, frames);
    ASSERT_THAT(player().getFingers(), testing::IsEmpty());
    ASSERT_TRUE(Director::getInstance().isAnimating());
  }
}

struct Start {
  std::string name;
  std::size_t number;
};

std::vector<Start> listStarts() {
  std::vector<Start> starts;
  // The size is read before the entry is added, so numbers count from 0.
  for (const std::string& name : listStartNames()) starts.push_back({name, starts.size()});
  return starts;
}

class RoughPlayTest : public JourneyTest, public testing::WithParamInterface<Start> {};

TEST_P(RoughPlayTest, LeavesNothingLoopingOrLockedAndTheMapWithinReach) {
  using Ads = SteppedDevice::Ads;
  constexpr std::array kAds{Ads::Fail, Ads::Silent, Ads::Open};
  const auto& [name, number] = GetParam();
  // The shape changes with every start and the ads only after a full round of shapes. With 3
  // shapes, number 4 would get the second shape, silent ads, permission and seed 4.
  launch({.pixels = kScreenShapes[number % kScreenShapes.size()],
          .ads = kAds[number / kScreenShapes.size() % kAds.size()],
          .grantsPermission = number % 2 == 0,
          .seed = static_cast<long>(number)});
  play(format("include starts/%s.play\nmonkey 1000\nmap", name));
  EXPECT_EQ(textsOf("screen").back(), "dorvi2.0_map");
}

// GoogleTest builds test names from these, so they have to be unique.
INSTANTIATE_TEST_SUITE_P(From, RoughPlayTest, testing::ValuesIn(listStarts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmaroth
