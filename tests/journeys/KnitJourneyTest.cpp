/*
 * Plays the knitting part of the game and checks the result by pixels, saved choices and stickers.
 * The scarf tests go through scripts kept in files, while the garment tests knit their own piece
 * on each screen shape and then hand a sticker script to the shared edge check. Painting is judged
 * by comparing screenshots from before and after with the garment's own picture.
 */
#include "Classes/GameData.h"
#include "Classes/sprites/NailDecoSprite.h"
#include "engine/core/Format.h"
#include "tests/journeys/StickerJourney.h"

namespace velmaroth {
namespace {

using KnitJourney = JourneyTest;

constexpr Color4B kMagentaPen{255, 28, 126, 255};

// Counts of pixels. Wool is where the garment's picture is not fully transparent; the rest of the
// screen counts as elsewhere.
struct Coverage {
  int wool = 0;
  int paintedWool = 0;
  int changedElsewhere = 0;
};

/// Compares two screenshots of 640 x 960 by the shape of the garment that stands at (320, 580).
Coverage compare(const Image& before, const Image& after, const Image& shape) {
  const int left = 320 - shape.getWidth() / 2;
  // Image rows run downwards and design points upwards, so the centre's y of 580 is row 960 - 580
  // = 380. A shape of 400 x 500 starts at column 120 and row 130.
  const int top = 960 - 580 - shape.getHeight() / 2;
  Coverage coverage;
  for (int row = 0; row < after.getHeight(); ++row) {
    for (int column = 0; column < after.getWidth(); ++column) {
      const Color4B shown = after.getPixel(column, row);
      // Most of the screen falls outside the shape's picture, and this relies on getPixel giving a
      // transparent pixel there.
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
  // Taken after the shade and the paint are chosen and have had time to settle, so that the
  // strokes are the only difference.
  const RefPtr<Image> before = screenshot();
  // 37 strokes, 15 apart, run across nearly the whole width, beyond the scarf on both sides, so
  // paint that spilled would show up.
  for (int y = 270; y <= 810; y += 15) play(format("drag 20,%d 620,%d 3", y, y));
  const Coverage coverage = compare(*before, *screenshot(), *Image::load("content/knit/3/3/1/1.png"));
  // The soft rim of the wool blends the pen's colour, so not all of it can match exactly. Of 10000
  // wool pixels, more than 9500 must.
  EXPECT_GT(coverage.paintedWool, coverage.wool * 95 / 100);
  // No allowance here: a single changed pixel off the garment fails.
  EXPECT_EQ(coverage.changedElsewhere, 0);

  play("tap @deco\nwait 1\ntap item:4\ndrag 320,580 300,640 5\nwait 1.1");
  EXPECT_NE(find<NailDecoSprite>(), nullptr);

  play("tap @BottomNext\nuntil screen dorvi2.0_core_makeup");
  EXPECT_THAT(device().getRunningLoops(), testing::IsEmpty());
}

TEST_F(KnitJourney, AStarLaidOnTheLeftOfTheScarfStays) {
  // The second tap on @deco closes the panel before the sticker is dragged.
  play(R"(
    include starts/knit_decorate.play
    tap @deco
    tap item:4
    tap @deco
    drag 320,580 190,490 30
    wait 0.5)");
  EXPECT_NE(find<NailDecoSprite>(), nullptr);
}

struct Garment {
  const char* name;
  int kind;
  int style;
  int pagesOn;  ///< of the bar of kinds
};

std::string nameOf(const testing::TestParamInfo<std::tuple<Garment, Size>>& info) {
  const auto& [garment, pixels] = info.param;
  return format("%s_%.0fx%.0f", garment.name, pixels.width, pixels.height);
}

/// Decorated on a screen of each shape.
class GarmentJourney : public StickerJourney, public testing::WithParamInterface<std::tuple<Garment, Size>> {
 protected:
  // Leads to the decorating step anew for each case. The waits let one step's slide end before the
  // next tap.
  void SetUp() override {
    const auto& [garment, pixels] = GetParam();
    launch({.pixels = pixels});
    play("include starts/knit_kind.play");
    // The kind must be on the shown page before it can be tapped: gloves need one page on, the
    // loop scarf two.
    for (int page = 0; page < garment.pagesOn; ++page) play("tap @right\nwait 0.5");
    // The two numbers fill @kind and @style, in that order. The rub's 750 moves take a frame each,
    // about 12.5 s of knitting.
    play(format(R"(
      tap @kind%d
      wait 0.6
      tap @next
      wait 0.6
      tap @style%d
      wait 1.1
      tap @BottomNext
      wait 1
      tap @danse
      wait 1
      tap item:3
      down 260,400
      rub 260,400 750
      up
      wait 1.1
      tap @BottomNext
      wait 1.1)",
                garment.kind, garment.style));
  }
};

TEST_P(GarmentJourney, AStickerStaysWhereItsMiddleIsLetGoOnTheGarment) {
  // Puts one new sticker on the garment and closes the panel, so that it does not cover the places
  // where stickers are let go.
  letGoNearEveryEdge(R"(
    tap @deco
    tap item:4
    tap @deco
    wait 0.5)");
}

// Three garments on three shapes make nine tests, with names such as gloves_720x1600.
INSTANTIATE_TEST_SUITE_P(Shapes, GarmentJourney,
                         testing::Combine(testing::Values(Garment{"sweater", 1, 1, 0}, Garment{"gloves", 2, 1, 1},
                                                          Garment{"loop_scarf", 3, 3, 2}),
                                          testing::ValuesIn(kScreenShapes)),
                         nameOf);

}  // namespace
}  // namespace velmaroth
