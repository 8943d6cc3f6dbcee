#include "Classes/scene/ToolTableScene.h"
#include "framework/tools/ToolManager.h"
#include "tests/journeys/JourneyTest.h"
#include "tools/playtest/driver/Aim.h"

namespace velmaroth {
namespace {

// Places on the face, in the design frame. The halves are hers as the player sees them.
constexpr Rect kFace{{160, 430}, {320, 250}};
constexpr Rect kLeftHalf{{160, 430}, {160, 250}};
constexpr Rect kFarRight{{365, 430}, {115, 250}};
constexpr Rect kBrows{{186, 620}, {268, 50}};
constexpr Rect kEyes{{166, 524}, {308, 118}};
constexpr Rect kCheeks{{166, 466}, {308, 86}};
constexpr Rect kMouth{{278, 442}, {84, 46}};
constexpr Vec2 kPictureCorner{50, 350};

constexpr int kPlainly = 100;  // points of the face that have to change for a child to see it

class MakeUpJourneyTest : public JourneyTest, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    launch({.pixels = GetParam()});
    play(R"(until screen dorvi2.0_cover
            wait 2
            drag slot:yaoshi slot:yaoshi1 12
            until screen dorvi2.0_noncore_story
            wait 3
            tap @skip
            until screen dorvi2.0_map
            wait 2
            tap @3
            until screen dorvi2.0_core_makeup
            wait 3)");
  }

  /// Takes the tool, passes its tip over the whole area, and waits until it is home and its sparkles have gone.
  void rub(const std::string& tool, const Rect& area) {
    play("down tool:" + tool);
    const Tool* held = ToolManager::getInstance()->getCurrentTool();
    ASSERT_NE(held, nullptr) << tool;
    play("wait 0.7");
    const Vec2 start = area.origin - held->getResponsePoint({});
    // Round the outside first, so that nothing is painted on the way there.
    play(format("move 20,300\nmove 20,%f", start.y));
    for (int rise = 0; rise <= area.size.height; rise += 8) {
      play(format("move %f,%f\nmove %f,%f", start.x, start.y + rise, start.x + area.size.width, start.y + rise));
    }
    play("up\nwait 2");
  }
  void pick(const std::string& tool, int item) { play(format("tap tool:%s\nwait 1\ntap item:%d\nwait 1", tool, item)); }

  template <class Visit>
  static void forEachPoint(const Rect& area, Visit visit) {
    for (int y = 0; y < area.size.height; ++y) {
      for (int x = 0; x < area.size.width; ++x) visit(area.origin + Vec2{x + 0.5f, y + 0.5f});
    }
  }
  static Color4B colourAt(const Image& shot, Vec2 point) {
    const Vec2 pixel = playtest::fromDesign(point) * (shot.getWidth() / scene().getContentSize().width);
    return shot.getPixel(static_cast<int>(pixel.x), static_cast<int>(shot.getHeight() - pixel.y));
  }
  static bool differ(Color4B a, Color4B b, int by) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > by;
  }
  /// How many points of the area look different now from in the earlier shot.
  static int changesSince(const Image& before, const Rect& area) {
    const RefPtr<Image> now = screenshot();
    int count = 0;
    forEachPoint(area, [&](Vec2 point) { count += differ(colourAt(before, point), colourAt(*now, point), 16); });
    return count;
  }

  /// Paints the left of the area, takes it off again, and then paints the whole.
  void paintUndoAndPaint(const std::string& tool, const std::string& remover, const Rect& area) {
    SCOPED_TRACE(tool);
    const RefPtr<Image> before = screenshot();
    rub(tool, area.intersection(kLeftHalf));
    EXPECT_GT(changesSince(*before, area), kPlainly);
    EXPECT_EQ(changesSince(*before, kFarRight), 0);
    rub(remover, area);
    EXPECT_EQ(changesSince(*before, kFace), 0);
    rub(tool, area);
    EXPECT_GT(changesSince(*before, area.intersection(kFarRight)), kPlainly);
  }
};

TEST_P(MakeUpJourneyTest, AllTenPagesMakeAFaceThatIsCarriedToTheSalon) {
  pick("1,1", 2);
  pick("2,2", 3);
  paintUndoAndPaint("2,2", "2,1", kBrows);
  pick("3,2", 2);
  paintUndoAndPaint("3,2", "3,1", kEyes);
  paintUndoAndPaint("4,3", "4,1", kEyes);
  paintUndoAndPaint("5,3", "5,1", kCheeks);
  play("tap tool:7,3");
  paintUndoAndPaint("7,8", "7,1", kEyes);
  for (const auto& [tool, area] : {std::pair{"6,2", kCheeks}, {"8,3", kMouth}, {"9,1", kMouth}, {"9,8", kMouth}}) {
    const RefPtr<Image> before = screenshot();
    rub(tool, area);
    EXPECT_GT(changesSince(*before, area), kPlainly) << tool;
  }
  pick("10,1", 7);
  pick("10,2", 2);
  const RefPtr<Image> madeUp = screenshot();

  play("tap tool:10,3\nuntil screen dorvi2.0_noncore_hairsalon\nwait 3");
  EXPECT_LT(changesSince(*madeUp, kFace), 30);  // a scaled screen smooths six layers a little unlike one
  EXPECT_THAT(device().getRunningLoops(), testing::IsEmpty());

  // Wherever the file's paint is solid, it is the colour that the screen showed; edges and her fringe aside.
  const RefPtr<Image> picture = Image::load(outFolder() / "data/make.png");
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->getPixels().size(), 512U * 512);
  for (const Rect& area : {kBrows, kEyes, kMouth}) {
    int solid = 0;
    int same = 0;
    forEachPoint(area, [&](Vec2 point) {
      const Vec2 inPicture = point - kPictureCorner;
      const Color4B paint = picture->getPixel(static_cast<int>(inPicture.x), static_cast<int>(512 - inPicture.y));
      if (paint.a < 250) return;
      ++solid;
      same += !differ(paint, colourAt(*madeUp, point), 40);
    });
    EXPECT_GT(solid, kPlainly);
    EXPECT_GT(same, solid * 0.8);
  }
}

// The table is swiped on from the eye shadows with one finger while a second takes up a blusher, which has no items,
// and an item is picked from the eye shadows' panel as the table settles, just before the panel slides out.
TEST_P(MakeUpJourneyTest, APickOnAPanelLeftOutWhileABlusherIsTakenUpGoesToTheToolWhoseItemsItShows) {
  const RefPtr<Image> bare = screenshot();
  pick("4,2", 2);
  rub("4,2", kEyes);
  EXPECT_GT(changesSince(*bare, kEyes), kPlainly) << "a pick on an open panel goes on the face";
  const RefPtr<Image> shadowed = screenshot();

  play("drag item:4 item:1 12\nwait 1.5");
  const Node* fifth = find<ToolTableScene>()->getAdapter()->getItems().at(4);
  ASSERT_TRUE(playtest::isInView(*fifth));
  auto& bar = *find<ToolPageControl>();
  const Vec2 travel{-bar.getContentSize().width / 2, 0};
  const Vec2 start = playtest::findSwipeStart(playtest::Survey(), bar, travel);
  player().down(start);
  player().slide(start + travel, 8);
  const Vec2 blusher = bar.getTool(5, 2)->getWorldBox().centre();
  ASSERT_TRUE(playtest::getScreen().contains(blusher));
  player().down(blusher, 1);
  player().wait(0.5f);
  ASSERT_EQ(ToolManager::getInstance()->getCurrentTool(), bar.getTool(5, 2));
  player().up(1);
  player().up();
  player().wait(0.1f);
  ASSERT_TRUE(find<ToolTableScene>()->getGrid()->isVisible());
  player().down(fifth->getWorldBox().centre());
  player().up();
  play("wait 2");
  EXPECT_THAT(textsOf("missing"), testing::IsEmpty()) << "the blusher was asked for a picture of the eye shadows";

  rub("4,2", kEyes);
  EXPECT_GT(changesSince(*shadowed, kEyes), kPlainly) << "the eye shadow paints the fifth item";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MakeUpJourneyTest, testing::Values(Size{640, 960}, Size{720, 1600}, Size{768, 1024}));

}  // namespace
}  // namespace velmaroth
