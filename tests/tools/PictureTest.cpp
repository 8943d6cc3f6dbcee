/*
 * Bakes small inline sheets into pictures and compares single pixels, written as rgba hex, with
 * values worked out by hand. A test writes "s.svg" first and then calls `show`, which splices the
 * given fields into a recipe of one entry and decodes the result. Most expectations sit on either
 * side of an edge, so a shift of a pixel or two shows up.
 */
#include <fmt/core.h>

#include "tests/tools/Workshop.h"

namespace bake {
namespace {

constexpr const char* kRed = "ff0000ff";
constexpr const char* kGreen = "00ff00ff";
constexpr const char* kBlue = "0000ffff";
constexpr const char* kClear = "00000000";

class PictureTest : public Workshop {
 protected:
  /// Bakes one picture of "s.svg".
  [[nodiscard]] Decoded show(const std::string& fields) const {
    // Doubled braces are literal ones to fmt; the single pair takes the fields. A bake error fails
    // the test without stopping it, so `picture` still runs.
    bakeCleanly(fmt::format(R"([{{"sheet": "s.svg", "out": "p.png", {}}}])", fields));
    return picture("p.png");
  }
};

TEST_F(PictureTest, AnElementHasItsOwnTransformAndTheRootsStyleButNothingOfItsAncestors) {
  writeSheet("s.svg", R"svg(<g transform="scale(5)" fill="blue" display="none">
      <rect id="a" transform="translate(12 20)" width="2" height="2"/><rect width="99" height="99"/></g>)svg",
             R"(fill="red")");
  // The box starts at (10, 20) and the scale is 2, so the square at (12, 20) covers columns 4 to 7
  // and rows 0 to 3. The group's scale, blue fill and `display` must leave no trace.
  const Decoded seen = show(R"("show": ["a"], "box": [10, 20, 4, 3], "scale": 2)");
  EXPECT_EQ(seen.size(), "8x6");
  EXPECT_EQ(seen.at(4, 3), kRed);
  EXPECT_EQ(seen.at(3, 3), kClear);
  EXPECT_EQ(seen.at(4, 4), kClear);
}

TEST_F(PictureTest, TheTightBoxIsWhatShowsEvenFarOutsideTheSheet) {
  writeSheet("s.svg", R"svg(<clipPath id="window"><rect x="-500" y="900" width="20" height="10"/></clipPath>
      <filter id="blur" x="-5" y="-5" width="11" height="11"><feGaussianBlur stdDeviation="10"/></filter>
      <g id="far" opacity=".5" clip-path="url(#window)"><circle cx="-500" cy="900" r="200" fill="red"/></g>
      <rect id="glow" width="20" height="20" filter="url(#blur)"/>)svg");
  // The clip leaves 20 by 10 of the circle, and a pad of 1 on all sides makes that 22 by 12. Half
  // opacity turns alpha into 80 while red stays ff, as colour is not multiplied by alpha.
  const Decoded far = show(R"("show": ["far"], "pad": 1)");
  EXPECT_EQ(far.size(), "22x12");
  EXPECT_EQ(far.at(0, 0), kClear);
  EXPECT_EQ(far.at(1, 1), "ff000080") << "alpha is straight";

  // A deviation of 10 spreads the glow well past the 20 units of the square itself, so a box taken
  // from the bare shape would be far too small.
  EXPECT_GT(show(R"("show": ["glow"])").width, 60);
}

TEST_F(PictureTest, AnIconIsItsBoxAloneFittedAndCentred) {
  writeSheet("s.svg", R"(<rect id="a" width="200" height="200" fill="red"/>
      <rect id="tiny" x=".5" y=".5" width="2" height="4" fill="red"/>)");
  // Fitting 80 by 40 into 8 by 8 scales by 0.1 to 8 by 4, centred on rows 2 to 5. The square
  // reaches beyond the box, yet rows 1 and 6 must stay clear.
  const Decoded wide = show(R"("show": ["a"], "box": [50, 50, 80, 40], "fit": [8, 8])");
  EXPECT_EQ(wide.size(), "8x8");
  EXPECT_EQ(wide.at(0, 1), kClear);
  EXPECT_EQ(wide.at(0, 2), kRed);
  EXPECT_EQ(wide.at(7, 5), kRed);
  EXPECT_EQ(wide.at(7, 6), kClear);

  // Here fitting enlarges: 2 by 4 grows tenfold to 20 by 40, which centres on columns 10 to 29.
  const Decoded enlarged = show(R"("show": ["tiny"], "fit": [40, 40])");
  EXPECT_EQ(enlarged.at(11, 1), kRed);
  EXPECT_EQ(enlarged.at(28, 38), kRed);
  EXPECT_EQ(enlarged.at(8, 20), kClear);
}

TEST_F(PictureTest, ShrinkingOpensNoSeamBetweenShapesThatTouch) {
  writeSheet("s.svg", R"(<g id="a" fill="red"><rect width="6" height="12"/><rect x="6" width="6" height="12"/></g>)");
  // The shared edge at x 6 lands at 1.5, inside pixel 1. Two half-covered shapes blended one after
  // the other would give only three quarters of full alpha there.
  EXPECT_EQ(show(R"("show": ["a"], "scale": 0.25)").at(1, 1), kRed);
}

TEST_F(PictureTest, PercentagesMeasureTheSheetAndStyleRulesApply) {
  writeSheet("s.svg", R"svg(<style>.halves { fill: url(#halves) }</style>
      <linearGradient id="stops"><stop offset=".5" stop-color="red"/><stop offset=".5" stop-color="blue"/></linearGradient>
      <linearGradient id="halves" href="#stops" gradientUnits="userSpaceOnUse"/>
      <rect id="a" class="halves" width="300" height="2"/>)svg");
  // The gradient runs over the sheet's width of 100, so its hard stop is at x 50. Measured on the
  // 300 wide rectangle it would be at 150.
  const Decoded seen = show(R"("show": ["a"])");
  EXPECT_EQ(seen.at(48, 0), kRed);
  EXPECT_EQ(seen.at(52, 0), kBlue);
}

TEST_F(PictureTest, SwapsActAllAtOnceAndReachOtherSheetsAndReferences) {
  writeSheet("s.svg", R"(<rect id="a" width="1" height="1" fill="#f00"/>
      <rect id="b" x="1" width="1" height="1" fill="#00f"/>)");
  writeSheet("more/t.svg", R"svg(<linearGradient id="pink"><stop stop-color="pink"/></linearGradient>
      <linearGradient id="teal"><stop stop-color="#f00"/></linearGradient>
      <rect id="a" x="2" width="1" height="1" fill="url(#pink)"/>)svg");
  // Red and blue trade places without being swapped back. In the third layer `#pink` becomes
  // `#teal`, whose red stop then turns blue; in the fourth the layer's own swap of red wins over
  // the picture's.
  const Decoded seen = show(R"json("swap": {"#f00": "#00f", "#00f": "#f00", "#pink": "#teal"},
      "show": ["a", "b", "more/t.svg#a", {"id": "a", "transform": "translate(3)", "swap": {"#f00": "#0f0"}}])json");
  EXPECT_EQ(seen.at(0, 0), kBlue);
  EXPECT_EQ(seen.at(1, 0), kRed);
  EXPECT_EQ(seen.at(2, 0), kBlue);
  EXPECT_EQ(seen.at(3, 0), kGreen);
}

TEST_F(PictureTest, ALayerCombinesWithThoseBehindIt) {
  writeSheet("s.svg", R"(<rect id="under" width="2" height="1" fill="#ff0"/>
      <rect id="over" x="1" width="2" height="1" fill="#0ff"/>)");
  // The three pixels show the lower layer alone, both layers, and the upper layer alone. At
  // opacity 0.2 the middle one is 0.8 yellow plus 0.2 cyan: red 204, green 255, blue 51, or
  // ccff33.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("opacity": 1)", "ffff00ff 00ffffff 00ffffff"},
      {R"("opacity": 0.2)", "ffff00ff ccff33ff 00ffff33"},
      {R"("blend": "multiply")", "ffff00ff 00ff00ff 00ffffff"},
      {R"("blend": "screen")", "ffff00ff ffffffff 00ffffff"},
      {R"("blend": "atop")", "ffff00ff 00ffffff 00000000"},
      {R"("blend": "erase")", "ffff00ff 00000000 00000000"},
      {R"("inside": "under")", "ffff00ff 00ffffff 00000000"},
      {R"json("inside": {"id": "over", "transform": "translate(1)"})json", "ffff00ff ffff00ff 00ffffff"},
  };
  for (const auto& [fields, expected] : cases) {
    const Decoded seen = show(fmt::format(R"("box": [0, 0, 3, 1], "show": ["under", {{"id": "over", {}}}])", fields));
    EXPECT_EQ(fmt::format("{} {} {}", seen.at(0, 0), seen.at(1, 0), seen.at(2, 0)), expected) << fields;
  }
}

TEST_F(PictureTest, OnePictureGoesToEachPathInThatPathsFormat) {
  writeSheet("s.svg", R"(<rect id="a" width="16" height="16" fill="#2060c0"/>)");
  // The box is wider than the art, so column 48 is empty: clear in the PNG, but white in the JPEG,
  // which has no alpha.
  bakeCleanly(R"([{"sheet": "s.svg", "show": ["a"], "box": [0, 0, 49, 16], "out": ["p.png", "p.jpg"]}])");
  EXPECT_EQ(picture("p.png").at(48, 8), kClear);
  EXPECT_TRUE(readFile(options.out / "p.jpg").starts_with("\xff\xd8"));
  const Decoded jpeg = picture("p.jpg");
  EXPECT_EQ(jpeg.at(48, 8), "ffffffff");
  // JPEG is lossy, hence the tolerance.
  EXPECT_NEAR(jpeg.rgba[0], 0x20, 3);
  EXPECT_NEAR(jpeg.rgba[2], 0xc0, 3);
}

}  // namespace
}  // namespace bake
