// The diary's key on the home screen, at every screen shape: wherever a child lets it go, she can take it again.
#include "engine/core/Format.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::Contains;

constexpr const char* kStory = "dorvi2.0_noncore_story";
constexpr const char* kMap = "dorvi2.0_map";
constexpr std::array kCornerButtons{"rate", "privacy", "more_games"};
constexpr int kFaintest = 32;  // of 255: a fainter glow around the key is no key to a child

class DiaryKeyJourney : public JourneyTest {
 protected:
  void open(Size pixels) {
    launch({.pixels = pixels});
    playFile("starts/home.play");
    _start = keyBox();
  }

  static const Slot& key() { return *find<SkeletonAnimation>("home")->findSlot("yaoshi"); }
  static Rect keyBox() { return key().corners.getBox(); }
  /// A script's point for a point of the window.
  static std::string pointOf(Vec2 point) {
    const Vec2 design = point - playtest::fromDesign({});
    return format("%.1f,%.1f", design.x, design.y);
  }
  /// Takes the key by that point of it, moves that point to `to` and lets go.
  void dragKey(Vec2 by, Vec2 to) { play(format("down %s\nmove %s\nup\nwait 1", pointOf(by), pointOf(to))); }
  /// How opaque the key's own picture is at a point of the window, read from the picture's file.
  static int alphaOfKeyAt(Vec2 point) {
    static const RefPtr<Image> page = Image::load("animation/home/skeleton.png");
    const Rect box = keyBox();
    const Vec2 fractions{(point.x - box.minX()) / box.size.width, (box.maxY() - point.y) / box.size.height};
    if (fractions.x < 0 || fractions.x > 1 || fractions.y < 0 || fractions.y > 1) return 0;
    const Vec2 pixel = key().attachment->region.uv.at(fractions);
    return page
        ->getPixel(static_cast<int>(pixel.x * static_cast<float>(page->getWidth())),
                   static_cast<int>(pixel.y * static_cast<float>(page->getHeight())))
        .a;
  }
  /// The box around what a child could see of the key, wherever it lies.
  static Rect sightBox() {
    std::vector<Vec2> seen;
    const Rect box = keyBox();
    for (float x = box.minX(); x <= box.maxX(); ++x) {
      for (float y = box.minY(); y <= box.maxY(); ++y) {
        if (alphaOfKeyAt({x, y}) > kFaintest) seen.push_back({x, y});
      }
    }
    return Rect::around(seen);
  }
  /// Whether a child could see some of the key, where no corner button lies over it.
  static bool isAnyOfTheKeyInSight() {
    const Rect box = keyBox().intersection(playtest::getScreen());
    for (float x = box.minX(); x <= box.maxX(); ++x) {
      for (float y = box.minY(); y <= box.maxY(); ++y) {
        const bool covered = std::ranges::any_of(kCornerButtons, [x, y](const char* name) {
          return find(name)->getWorldBox().contains({x, y});
        });
        if (!covered && alphaOfKeyAt({x, y}) > kFaintest) return true;
      }
    }
    return false;
  }
  /// The point of the key's box where its picture is clear that lies nearest the point at these fractions of the box.
  static Vec2 clearPointNear(Vec2 fractions) {
    const Rect box = keyBox();
    const Vec2 corner = box.origin + box.size.at(fractions);
    std::optional<Vec2> nearest;
    for (float x = box.minX() + 1; x < box.maxX(); ++x) {
      for (float y = box.minY() + 1; y < box.maxY(); ++y) {
        const Vec2 point{x, y};
        if (alphaOfKeyAt(point) > 0) continue;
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
    for (const char* button : kCornerButtons) cases.push_back({pixels, button});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnderACornerButton, testing::ValuesIn(underEveryCornerButton()),
                         [](const testing::TestParamInfo<CornerButtonCase>& info) {
                           return format("%s_%.0fx%.0f", info.param.button, info.param.pixels.width,
                                         info.param.pixels.height);
                         });

class OffTheScreen : public DiaryKeyJourney, public testing::WithParamInterface<Size> {};

TEST_P(OffTheScreen, AKeyLetGoWhereNoneOfItCanBeSeenGlidesBackToWhereItLay) {
  open(GetParam());
  const Rect screen = playtest::getScreen();
  const Rect sight = sightBox();
  // Held by a clear part of its picture, the key is pushed just past an edge or corner of the window, so that as much
  // of its clear part as can be stays on the screen. It has clear parts above, below and to the left of it.
  for (const Vec2 edge : {Vec2{0.5f, 0}, Vec2{0.5f, 1}, Vec2{1, 0.5f}, Vec2{1, 0}, Vec2{1, 1}}) {
    const std::string place = format("past the window's edge at %.1f,%.1f", edge.x, edge.y);
    const auto pastEdge = [](float side, float least, float most, float window) {
      return side == 0 ? -most - 1 : side == 1 ? window - least + 1 : 0;
    };
    const Vec2 by = clearPointNear({1 - edge.x, 1 - edge.y});
    const Vec2 to = by + Vec2{pastEdge(edge.x, sight.minX(), sight.maxX(), screen.size.width),
                              pastEdge(edge.y, sight.minY(), sight.maxY(), screen.size.height)};
    ASSERT_TRUE(screen.contains(to)) << place;
    play(format("down %s\nmove %s", pointOf(by), pointOf(to)));
    ASSERT_FALSE(isAnyOfTheKeyInSight()) << place;
    play("up\nwait 1");
    EXPECT_LT(keyBox().origin.distance(_start.origin), 0.5f) << place;
  }
  unlockTheDiary();
}

TEST_P(OffTheScreen, AKeyLetGoUnderAButtonThatHidesAllOfItGlidesBack) {
  open(GetParam());
  Node* rate = find("rate");
  rate->setScale(4);
  dragKey(_start.centre(), rate->getWorldBox().centre());
  EXPECT_LT(keyBox().origin.distance(_start.origin), 0.5f);
  unlockTheDiary();
}

INSTANTIATE_TEST_SUITE_P(Shapes, OffTheScreen, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace velmaroth
