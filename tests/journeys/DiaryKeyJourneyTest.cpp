// The diary's key on the home screen, at every screen shape: wherever a child lets it go, she can take it again.
#include "Classes/component/SpineUtils.h"
#include "engine/core/Format.h"
#include "engine/graphics/InkMap.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::Contains;

constexpr const char* kStory = "dorvi2.0_noncore_story";
constexpr const char* kMap = "dorvi2.0_map";
constexpr std::array kCornerButtons{"rate", "privacy", "more_games"};
constexpr int kFaintest = 32;     // of 255: a fainter glow around the key is no key to a child
constexpr Vec2 kHeart{-16, -30};  // from the middle of the key's box
constexpr auto kFingertip = static_cast<int>(SpineUtils::kFingertip);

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
  /// Whether a child could see and touch the key itself if its box lay there: somewhere a fingertip's worth of its gold
  /// or heart, neither its glow nor its sparkles, is on the screen and under none of the corner buttons.
  static bool isKeyInSight(const Rect& box) {
    std::array<Rect, kCornerButtons.size()> buttons;
    std::ranges::transform(kCornerButtons, buttons.begin(), [](const char* name) { return find(name)->getWorldBox(); });
    const Rect screen = playtest::getScreen();
    const Vec2 shift = box.origin - keyBox().origin;
    const auto side = static_cast<int>(box.size.width);
    // Of each point, how many of those to its lower left, itself included, are of the key's body and free.
    std::vector<int> counts(static_cast<std::size_t>((side + 1) * (side + 1)));
    const auto count = [&counts, side](int x, int y) -> int& { return counts[y * (side + 1) + x]; };
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const Vec2 point = box.origin + Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const bool free = screen.contains(point) &&
                          std::ranges::none_of(buttons, [point](const Rect& button) { return button.contains(point); });
        const bool body = free && alphaOfKeyAt(point - shift) >= InkMap::kSolidAlpha;
        count(x + 1, y + 1) = (body ? 1 : 0) + count(x, y + 1) + count(x + 1, y) - count(x, y);
      }
    }
    for (int y = kFingertip; y <= side; ++y) {
      for (int x = kFingertip; x <= side; ++x) {
        const int body =
            count(x, y) - count(x - kFingertip, y) - count(x, y - kFingertip) + count(x - kFingertip, y - kFingertip);
        if (body == kFingertip * kFingertip) return true;
      }
    }
    return false;
  }
  /// At once, for the next case.
  void putKeyBack() {
    SkeletonBone& bone = *find<SkeletonAnimation>("home")->findSlot("yaoshi")->bone;
    bone.pose.position = bone.setup.position;
    play("wait 0.1");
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
  // Its middle just inside the button's lower edge, and its heart below that.
  const Rect button = find(GetParam().button)->getWorldBox();
  const Vec2 place{button.centre().x, button.minY() + 1};
  dragKey(_start.centre(), place);
  EXPECT_LT(keyBox().centre().distance(place), 1) << "it stays where it is let go";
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

/// Where the key is let go: its box's middle, and the point by which it is held, from that middle.
struct LetGo {
  std::string place;
  Vec2 centre;
  Vec2 grip;
};

class WhereverItIsLetGo : public DiaryKeyJourney, public testing::WithParamInterface<Size> {
 protected:
  /// On each edge and 30, 50 and 80 points past it, held by its glow on the side of the screen; with its middle and
  /// with its heart under each of the corner buttons, held by its middle.
  std::vector<LetGo> letGoes() const {
    const Rect screen = playtest::getScreen();
    const Vec2 start = _start.centre();
    constexpr float kGlow = 79;  // from the middle, inside its box
    std::vector<LetGo> cases;
    for (const float past : {0.0f, 30.0f, 50.0f, 80.0f}) {
      const std::string beyond = format("%.0f points past the ", past);
      cases.push_back({beyond + "bottom edge", {start.x, screen.minY() - past}, {0, kGlow}});
      cases.push_back({beyond + "top edge", {start.x, screen.maxY() + past}, {0, -kGlow}});
      cases.push_back({beyond + "left edge", {screen.minX() - past, start.y}, {kGlow, 0}});
      cases.push_back({beyond + "right edge", {screen.maxX() + past, start.y}, {-kGlow, 0}});
    }
    for (const char* name : kCornerButtons) {
      const Vec2 button = find(name)->getWorldBox().centre();
      cases.push_back({format("its middle under %s", name), button, {}});
      cases.push_back({format("its heart under %s", name), button - kHeart, {}});
    }
    return cases;
  }

  /// The key stays where it is let go only where a child can see it there; otherwise it glides back.
  void expectKeyInSight(const LetGo& letGo, const std::string& how) {
    const std::string what = letGo.place + how;
    const Rect there{letGo.centre - _start.size.at({0.5f, 0.5f}), _start.size};
    const bool inSight = isKeyInSight(there);
    // The game looks for a fingertip's hold more coarsely than this does, so a case must not sit at the edge of sight.
    constexpr float kNudge = 2;  // points
    for (const Vec2 nudge : {Vec2{kNudge, 0}, Vec2{-kNudge, 0}, Vec2{0, kNudge}, Vec2{0, -kNudge}}) {
      ASSERT_EQ(isKeyInSight({there.origin + nudge, there.size}), inSight) << what << ": too near the edge of sight";
    }
    if (inSight) {
      EXPECT_LT(keyBox().centre().distance(letGo.centre), 1) << what << ": it stays where it is let go";
    } else {
      EXPECT_LT(keyBox().origin.distance(_start.origin), 0.5f) << what << ": it glides back";
    }
    EXPECT_TRUE(isKeyInSight(keyBox())) << what << ": a child sees the key";
    putKeyBack();
  }
};

TEST_P(WhereverItIsLetGo, AChildSeesTheKeyItselfNotJustItsGlow) {
  open(GetParam());
  for (const LetGo& letGo : letGoes()) {
    const Vec2 by = _start.centre() + letGo.grip;
    dragKey(by, letGo.centre + letGo.grip);
    expectKeyInSight(letGo, "");

    // On the desktop the last move and the lift may come in one frame, before the key is drawn where it went.
    play(format("down %s", pointOf(by)));
    Director::getInstance().handleTouch(TouchPhase::Moved, 0, letGo.centre + letGo.grip);
    player().up();
    play("wait 1");
    expectKeyInSight(letGo, ", moved and let go in one frame");
  }
  unlockTheDiary();
}

INSTANTIATE_TEST_SUITE_P(Shapes, WhereverItIsLetGo, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace velmaroth
