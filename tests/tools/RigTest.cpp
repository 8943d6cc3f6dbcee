/*
 * Bakes a small rig and checks the skeleton, atlas page and packed picture that come out. All
 * tests share one sheet and two bones, written by `bakeRig`, and add their own slots or animations
 * as fields. The expected numbers follow from that sheet: the origin is at (50, 200), the hip at
 * (50, 60) and the hem at (55, 140), with y pointing down there and up in the skeleton.
 */
#include <fmt/core.h>

#include "tests/tools/Workshop.h"
#include "tools/bake/Json.h"

namespace bake {
namespace {

class RigTest : public Workshop {
 protected:
  // The fields join the top level of the rig's JSON, after the bones. A good bake counts 3: the
  // skeleton, the atlas and its picture.
  [[nodiscard]] Report bakeRig(const std::string& fields) const {
    writeSheet("girl/s.svg", R"(<rect id="face" x="40" y="10" width="20" height="30" fill="red"/>
        <rect id="skirt" x="30" y="50" width="40" height="100" fill="blue"/>)");
    write("girl/girl.rig.json", fmt::format(R"({{"sheet": "s.svg", "origin": [50, 200],
        "bones": [{{"name": "hip", "at": [50, 60]}}, {{"name": "hem", "parent": "hip", "at": [55, 140]}}], {}}})",
                                            fields));
    return bake(R"([{"rig": "girl/girl.rig.json", "out": "girl/skeleton"}])");
  }

  [[nodiscard]] Json skeleton() const { return readJson(options.out / "girl/skeleton.json"); }
  [[nodiscard]] Json page() const { return readJson(options.out / "girl/skeleton.atlas").at("pages").at(0); }
};

TEST_F(RigTest, SheetCoordinatesBecomeBoneSpacesWithYUp) {
  ASSERT_EQ(bakeRig(R"("slots": [{"name": "face", "bone": "hip", "show": ["face"]},
                                {"name": "small", "show": ["face"], "place": [100, 20, 0.5]}, {"name": "bare"}],
      "animations": [{"name": "sway", "tracks": [{"target": "hem", "property": "y", "keys": [[0, 5]]}]}])")
                .baked,
            3);
  // The hip lies at (50 - 50, 200 - 60) = (0, 140), and the hem at (5, 60 - 140) = (5, -80) from
  // it. The face's centre (50, 25) is 35 above the hip. For "small", `place` halves the sheet's
  // coordinates and adds (100, 20), so the centre moves to (125, 32.5), which is (75, 167.5) from
  // the origin.
  EXPECT_EQ(skeleton(), Json::parse(R"({
      "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "position": [0, 140]},
                {"name": "hem", "parent": "hip", "position": [5, -80]}],
      "slots": [{"name": "face", "bone": "hip", "attachment": {"region": "face", "centre": [0, 35], "size": [20, 30]}},
                {"name": "small", "bone": "root",
                 "attachment": {"region": "small", "centre": [75, 167.5], "size": [10, 15]}},
                {"name": "bare", "bone": "root"}],
      "animations": [{"name": "sway", "tracks": [{"target": "hem", "property": "y", "keys": [[0, 5]]}]}]})"));
  EXPECT_EQ(page().at("image"), "skeleton.png");
  // The third number of a region is its width: the face, 20 wide, is packed at half size.
  EXPECT_EQ(page().at("regions").at("small").at(2), 10);
}

TEST_F(RigTest, AnEmptySlotKeepsItsSizeAndTakesOnePixelOfThePage) {
  ASSERT_EQ(bakeRig(R"("slots": [{"name": "make", "show": [], "box": [0, 0, 512, 256]}])").baked, 3);
  EXPECT_EQ(skeleton().at("slots").at(0).at("attachment").at("size"), Json::parse("[512, 256]"));
  // The region starts at (2, 2), which leaves the two-pixel margin at the page's corner, and one
  // pixel is enough for a slot that shows nothing.
  EXPECT_EQ(page().at("regions").at("make"), Json::parse("[2, 2, 1, 1]"));
}

TEST_F(RigTest, EachRegionIsFramedByItsOwnEdgePixels) {
  // The slots are named after the colour they should have, so a region's key is also the expected
  // pixel.
  ASSERT_EQ(bakeRig(R"("slots": [{"name": "ff0000ff", "show": ["face"]}, {"name": "0000ffff", "show": ["skirt"]},
      {"name": "00000000", "show": [], "box": [0, 0, 90, 20]},
      {"name": "00ff00ff", "show": ["face"], "swap": {"red": "lime"}, "scale": 2}])")
                .baked,
            3);
  const Decoded atlas = picture("girl/skeleton.png");
  const Json regions = page().at("regions");
  ASSERT_EQ(regions.size(), 4U);
  for (const auto& region : regions.items()) {
    const auto [left, top, width, height] = region.value().get<std::array<int, 4>>();
    // Going two pixels past each side proves that the edge colour is repeated there, and that no
    // neighbour's colour lies within reach when the region is sampled at its border.
    for (int y = top - 2; y < top + height + 2; ++y) {
      for (int x = left - 2; x < left + width + 2; ++x) {
        ASSERT_EQ(atlas.at(x, y), region.key()) << x << ", " << y;
      }
    }
  }
}

TEST_F(RigTest, ABentSlotRestsOnItsBoxAndPassesFromBoneToBone) {
  ASSERT_EQ(bakeRig(R"("slots": [{"name": "skirt", "show": ["skirt"], "bend": [["hip", 60], ["hem", 140]]}])").baked,
            3);
  const Json mesh = skeleton().at("slots").at(0).at("attachment");
  const auto uvs = mesh.at("uvs").get<std::vector<double>>();
  ASSERT_EQ(uvs.size(), 2 * mesh.at("weights").size());

  for (size_t vertex = 0; vertex < uvs.size() / 2; ++vertex) {
    // The skirt's box starts at (30, 50) and measures 40 by 100, which turns texture coordinates
    // back into sheet coordinates.
    const double x = 30 + 40 * uvs[2 * vertex];
    const double y = 50 + 100 * uvs[2 * vertex + 1];
    std::map<std::string, double> shares;
    for (const Json& weight : mesh.at("weights").at(vertex)) {
      const auto [bone, localX, localY, share] = weight.get<std::tuple<std::string, double, double, double>>();
      // Whichever bone a weight names, its local position plus that bone's place must give the
      // same vertex; otherwise the slot would be distorted at rest.
      EXPECT_NEAR((bone == "hip" ? 50 : 55) + localX, x, 1e-6);
      EXPECT_NEAR((bone == "hip" ? 60 : 140) - localY, y, 1e-6);
      shares[bone] = share;
    }
    // The hem's share grows from 0 at y 60 to 1 at y 140, so a vertex at y 100 is split in half. A
    // bone without a weight reads as 0 from the map.
    EXPECT_NEAR(shares["hem"], std::clamp((y - 60) / 80, 0.0, 1.0), 1e-6);
    EXPECT_NEAR(shares["hip"] + shares["hem"], 1, 1e-6);
  }

  const auto corners = mesh.at("triangles").get<std::vector<size_t>>();
  double area = 0;
  for (size_t first = 0; first < corners.size(); first += 3) {
    const auto edge = [&](size_t corner, size_t axis) {
      return uvs.at(2 * corners.at(first + corner) + axis) - uvs.at(2 * corners[first] + axis);
    };
    // Half the cross product is a signed area, so a triangle wound the other way would subtract.
    // The corners (0, 0), (0, 1), (1, 0) give +0.5.
    area += (edge(1, 1) * edge(2, 0) - edge(1, 0) * edge(2, 1)) / 2;
  }
  EXPECT_NEAR(area, 1, 1e-6) << "the triangles cover the picture once";
}

TEST_F(RigTest, AFaultNamesTheRigAndLeavesNoneOfItsFiles) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("slots": [{"name": "a", "bone": "tail"}])", R"(slot "a": unknown bone "tail")"},
      {R"("slots": [{"name": "a"}, {"name": "a"}])", R"(two slots are named "a")"},
      {R"("slots": [{"name": "a", "show": ["wings"]}])", R"(no id "wings")"},
      {R"("slots": [{"name": "a", "show": ["skirt"], "bend": [["hem", 140], ["hip", 60]]}])", "must grow"},
      {R"("animations": [{"name": "wag", "tracks": [{"target": "tail"}]}])", R"("wag": unknown bone "tail")"},
  };
  for (const auto& [fields, expected] : cases) {
    const Report report = bakeRig(fields);
    ASSERT_EQ(report.errors.size(), 1U) << fields;
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "girl.rig.json", report.errors[0]);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, report.errors[0]);
    // No case succeeds before another, so an empty folder shows that a failed rig published
    // nothing and that staging files are gone too.
    EXPECT_EQ(assets(), "");
  }
}

}  // namespace
}  // namespace bake
