#include "Classes/GameData.h"
#include "Classes/sprites/NailDecoSprite.h"
#include "engine/core/Format.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using KnitJourney = JourneyTest;

constexpr Color4B kMagentaPen{255, 28, 126, 255};

struct Coverage {
  int wool = 0;
  int paintedWool = 0;
  int changedElsewhere = 0;
};

/// Compares two screenshots of 640 x 960 by the shape of the garment that stands at (320, 580).
Coverage compare(const Image& before, const Image& after, const Image& shape) {
  const int left = 320 - shape.getWidth() / 2;
  const int top = 960 - 580 - shape.getHeight() / 2;
  Coverage coverage;
  for (int row = 0; row < after.getHeight(); ++row) {
    for (int column = 0; column < after.getWidth(); ++column) {
      const Color4B shown = after.getPixel(column, row);
      if (shape.getPixel(column - left, row - top).a > 0) {
        ++coverage.wool;
        coverage.paintedWool += shown == kMagentaPen;
      } else {
        coverage.changedElsewhere += shown != before.getPixel(column, row);
      }
    }
  }
  return coverage;
}

TEST_F(KnitJourney, AScarfIsKnittedAndDecoratedAndLeadsToTheMakeUp) {
  playFile("to_map.play");
  playFile("knit_scarf.play");
  const GameData& data = *GameData::getInstance();
  EXPECT_EQ(std::tuple(data.getKnitkind(), data.getKnitStyle(), data.getKnitColor()), std::tuple(3, 3, 3));

  play("tap @shade\nwait 1\ntap item:2\ntap @paint\nwait 1\ntap item:9\ntap @paint\nwait 3");
  const RefPtr<Image> before = screenshot();
  for (int y = 270; y <= 810; y += 15) play(format("drag 20,%d 620,%d 3", y, y));
  const Coverage coverage = compare(*before, *screenshot(), *Image::load("content/knit/3/3/1/1.png"));
  EXPECT_GT(coverage.paintedWool, coverage.wool * 95 / 100);
  EXPECT_EQ(coverage.changedElsewhere, 0);

  play("tap @deco\nwait 1\ntap item:4\ndrag 320,580 300,640 5\nwait 1.1");
  EXPECT_NE(find<NailDecoSprite>(), nullptr);

  play("tap @BottomNext\nuntil screen dorvi2.0_core_makeup");
  EXPECT_THAT(device().getRunningLoops(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmaroth
