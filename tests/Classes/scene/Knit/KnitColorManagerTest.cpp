/*
 * Checks how a colour is looked up by kind, style and index in a list that the test writes itself.
 * Entry n holds its own number and its kind, so a result tells which list and which position it
 * came from.
 */
#include "Classes/scene/Knit/KnitColorManager.h"
#include "engine/core/Format.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

class KnitColors : public StageTest {
 protected:
  /// Entry n is (n, kind, 0).
  void writeList(int kind, int entries) {
    std::string text;
    for (int n = 1; n <= entries; ++n) text += format("<string>%d,%d,0</string>", n, kind);
    writeAsset(format("content/knit/%d/color.plist", kind), "<plist><array>" + text + "</array></plist>");
  }
  static Color3B color(int kind, int style, int index) {
    return KnitColorManager::getInstance()->getKnitColor(kind, style, index);
  }
};

TEST_F(KnitColors, SweatersHaveSixForEachStyleAndOtherKindsShareTheirs) {
  writeList(1, 24);
  writeList(2, 6);
  EXPECT_EQ(color(2, 3, 2), (Color3B{2, 2, 0}));
  // Style 3 of kind 1 skips two blocks of six: 2 * 6 + 2 = 14. Kind 2 ignores the style, so index
  // 2 is entry 2.
  EXPECT_EQ(color(1, 3, 2), (Color3B{14, 1, 0}));
  EXPECT_EQ(color(1, 4, 6), (Color3B{24, 1, 0}));
}

TEST_F(KnitColors, OneThatIsNotListedIsLoggedAndWhite) {
  writeList(2, 6);
  // Index 7 is past the six entries, 0 is before the first, and kind 3 has no list.
  for (const auto& [kind, index] : {std::pair{2, 7}, {2, 0}, {3, 1}}) {
    EXPECT_EQ(color(kind, 1, index), kWhite);
    EXPECT_TRUE(hasLogged(format("kind %d has no colour %d", kind, index)));
  }
}

TEST(KnitColorText, IsReadLeniently) {
  // 300 wraps to 300 - 256 = 44, digits end at the first other character, and a word or an absent
  // field gives 0.
  const std::pair<const char*, Color3B> cases[] = {
      {"161,255,76", {161, 255, 76}}, {"300,0,0", {44, 0, 0}}, {"1, 2x,red", {1, 2, 0}}, {"7", {7, 0, 0}}, {"", {}}};
  for (const auto& [text, color] : cases) EXPECT_EQ(KnitColorManager::getColorFromString(text), color) << text;
}

}  // namespace
}  // namespace velmaroth
