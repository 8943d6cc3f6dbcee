// The diary's key on the home screen, at every screen shape: wherever a child lets it go, she can take it again.
#include "engine/core/Format.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::Contains;

constexpr const char* kStory = "dorvi2.0_noncore_story";
constexpr const char* kMap = "dorvi2.0_map";

class DiaryKeyJourney : public JourneyTest {
 protected:
  void open(Size pixels) {
    launch({.pixels = pixels});
    playFile("starts/home.play");
    _start = keyBox();
  }

  static const Slot& key() { return *find<SkeletonAnimation>("home")->findSlot("yaoshi"); }
  static Rect keyBox() {
    const Slot::Corners& corners = key().corners;
    return Rect::around(std::array{corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight});
  }
  /// A script's point for a point of the window.
  static std::string pointOf(Vec2 point) {
    const Vec2 design = point - playtest::fromDesign({});
    return format("%.1f,%.1f", design.x, design.y);
  }
  /// Takes the key by that point of it, moves that point to `to` and lets go.
  void dragKey(Vec2 by, Vec2 to) { play(format("down %s\nmove %s\nup\nwait 1", pointOf(by), pointOf(to))); }
  static bool isAnyOfTheKeyOnScreen() {
    const Rect box = keyBox().intersection(playtest::getScreen());
    for (float x = box.minX(); x <= box.maxX(); ++x) {
      for (float y = box.minY(); y <= box.maxY(); ++y) {
        if (key().showsInkAt({x, y})) return true;
      }
    }
    return false;
  }
  /// The point of the key's box, away from its picture, that lies nearest the corner at these fractions of the box.
  static Vec2 clearPointNear(Vec2 fractions) {
    const Rect box = keyBox();
    const Vec2 corner = box.origin + box.size.at(fractions);
    std::optional<Vec2> nearest;
    for (float x = box.minX() + 1; x < box.maxX(); ++x) {
      for (float y = box.minY() + 1; y < box.maxY(); ++y) {
        const Vec2 point{x, y};
        if (key().showsInkAt(point)) continue;
        if (!nearest || point.distance(corner) < nearest->distance(corner)) nearest = point;
      }
    }
    return nearest.value();
  }
  /// The way to the map begins with the key, which the driver takes by a part of it that it can touch.
  void unlockTheDiary() {
    play("map");
    EXPECT_THAT(textsOf("screen"), Contains(kStory));
    EXPECT_EQ(textsOf("screen").back(), kMap);
  }

  Rect _start;
};

struct CornerButtonCase {
  Size pixels;
  const char* button;
};

class UnderACornerButton : public DiaryKeyJourney, public testing::WithParamInterface<CornerButtonCase> {};

TEST_P(UnderACornerButton, TheKeyStaysWhereItIsLetGoAndIsTakenByThePartThatShows) {
  open(GetParam().pixels);
  const Vec2 button = find(GetParam().button)->getWorldBox().centre();
  dragKey(_start.centre(), button);
  EXPECT_LT(keyBox().centre().distance(button), 1) << "it stays where it is let go";
  unlockTheDiary();
}

std::vector<CornerButtonCase> underEveryCornerButton() {
  std::vector<CornerButtonCase> cases;
  for (const Size pixels : kScreenShapes) {
    for (const char* button : {"rate", "privacy", "more_games"}) cases.push_back({pixels, button});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnderACornerButton, testing::ValuesIn(underEveryCornerButton()),
                         [](const testing::TestParamInfo<CornerButtonCase>& info) {
                           return format("%s_%.0fx%.0f", info.param.button, info.param.pixels.width,
                                         info.param.pixels.height);
                         });

class OffTheScreen : public DiaryKeyJourney, public testing::WithParamInterface<Size> {};

TEST_P(OffTheScreen, AKeyLetGoWhereNoneOfItShowsGlidesBackToWhereItLay) {
  open(GetParam());
  const Rect window = Rect::centredOn(playtest::getScreen().centre(), playtest::getScreen().size - Size{2, 2});
  // Held by a clear corner of its picture, the key is pushed off past the opposite corner of the window.
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 by = clearPointNear({1 - corner.x, 1 - corner.y});
    const Vec2 to = window.origin + window.size.at(corner);
    play(format("down %s\nmove %s", pointOf(by), pointOf(to)));
    ASSERT_FALSE(isAnyOfTheKeyOnScreen()) << "in the window's corner " << corner.x << "," << corner.y;
    play("up\nwait 1");
    EXPECT_LT(keyBox().origin.distance(_start.origin), 0.5f)
        << "from the window's corner " << corner.x << "," << corner.y;
  }
  unlockTheDiary();
}

INSTANTIATE_TEST_SUITE_P(Shapes, OffTheScreen, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace velmaroth
