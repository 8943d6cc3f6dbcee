/*
 * Plays the make-up, salon and dress-up screens and checks that the chosen look shows on the
 * heroine, also after she moves on to the next screen. The helpers open a screen from the map and
 * work its tools by script. Pictures are then compared with a screenshot pixel by pixel, placed by
 * the corners of her "make" slot, so that slot must exist on each screen where a share is
 * measured.
 */
#include "Classes/component/ImageColorSpace.h"
#include "engine/animation/SkeletonAnimation.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

// Where the pictures of the head lie on the portrait, in the design frame.
constexpr Rect kFaceBox{{50, 350}, {512, 512}};
// The lookup only subtracts the box's origin, so one point of a box is one pixel of its picture.
constexpr Rect kHairBox{{30, 180}, {580, 760}};
constexpr Rect kHeadwearBox{{80, 610}, {480, 340}};
// The parts of them that nothing covers.
constexpr Rect kLips{{270, 430}, {100, 70}};
constexpr Rect kBesideThePanel{{200, 300}, {260, 560}};

// Lets about one in seven of the compared pixels differ.
constexpr float kMostly = 0.85f;

class StylingJourneyTest : public JourneyTest {
 protected:
  void openFromMap(const std::string& sign) {
    play("until screen dorvi2.0_cover\nwait 2\ndrag slot:yaoshi slot:yaoshi1 12\nuntil screen dorvi2.0_map\nwait 2");
    play("tap @" + sign);
  }
  void pick(const std::string& opener, int item) { play(format("tap %s\nwait 1\ntap item:%d\nwait 1", opener, item)); }
  void rubIn(const std::string& tool, int item) {
    pick(tool, item);
    // The finger stays down from the tool to the end of the rub, so the tool is in hand all the
    // while.
    play(format("down %s\nrub 320,760 760\nup\nwait 2", tool));
  }

  /// The share of a picture's solid pixels within `part` that the screen shows where they belong on her head, whatever
  /// the size and tilt of the head.
  static float shownOnHead(const Image& picture, const Rect& box, const Rect& part) {
    const RefPtr<Image> screen = screenshot();
    const auto [topLeft, origin, topRight, bottomRight] = find<SkeletonAnimation>()->findSlot("make")->corners;
    // Maps points counted from the face box's corner to the screen, with the slot's bottom and
    // left edges as axes. If the bottom edge is 256 long, 100 points across the 512 wide box
    // become 50. Hair and headwear go through the same map, as they share the portrait's frame.
    const Affine head{(bottomRight - origin) / kFaceBox.size.width, (topLeft - origin) / kFaceBox.size.height, origin};
    const float pixelsPerPoint =
        static_cast<float>(screen->getWidth()) / Director::getInstance().getVisibleSize().width;
    // Points count upwards and image rows downwards: in a picture 512 high, y 0.5 reads row 511.
    const auto pixel = [](const Image& image, Vec2 point) {
      return image.getPixel(static_cast<int>(point.x), image.getHeight() - 1 - static_cast<int>(point.y));
    };

    float solid = 0;
    float alike = 0;
    // Every third pixel each way is enough: the lips' 100 x 70 give 34 x 24 samples, taken at
    // pixel centres.
    for (int row = 0; row < part.size.height; row += 3) {
      for (int column = 0; column < part.size.width; column += 3) {
        const Vec2 point = part.origin + Vec2{column + 0.5f, row + 0.5f};
        const Color4B wanted = pixel(picture, point - box.origin);
        // Where the picture is not solid the screen shows what lies behind, so such pixels count
        // neither for nor against.
        if (wanted.a < kOpaque) continue;
        ++solid;
        if (looksLike(wanted, 40).Matches(pixel(*screen, head.apply(point - kFaceBox.origin) * pixelsPerPoint)))
          ++alike;
      }
    }
    // Without a solid pixel in the part this is 0 / 0, and a NaN fails both the greater and the
    // less checks.
    return alike / solid;
  }
};

class CarriedLookTest : public StylingJourneyTest, public testing::WithParamInterface<Size> {};

TEST_P(CarriedLookTest, ThePaintedFaceAndTheDyedHairArriveUprightAndInPlaceOnBothModels) {
  launch({.pixels = GetParam()});
  openFromMap("3");
  play("until screen dorvi2.0_core_makeup\nwait 6");
  play(R"(tap tool:8,10
          wait 1
          down tool:8,10
          move slot:mouth
          wait 0.5
          rub 320,410 8
          rub 320,395 8
          rub 320,380 8
          up
          wait 1
          tap tool:10,3
          until screen dorvi2.0_noncore_hairsalon
          wait 6)");
  // This picture comes from the run's own output folder, so it carries the paint laid on above.
  const RefPtr<Image> face = Image::load(outFolder() / "data/make.png");
  EXPECT_GT(shownOnHead(*face, kFaceBox, kLips), kMostly);

  rubIn("tool:1,1", 7);
  rubIn("tool:2,1", 1);
  // The expected hair is style 7, picked by the first rub, recoloured here as the dye of the
  // second rub should leave it.
  const RefPtr<Image> hair = ImageColorSpace::imageWithHSB(Image::load("hairspa/style/7.png"), 78, -10, 0);
  EXPECT_GT(shownOnHead(*hair, kHairBox, kBesideThePanel), kMostly);

  play("tap tool:3,2\nuntil dialog rate\nwait 3\ntap @btn_no\nwait 1");
  EXPECT_EQ(textsOf("screen").back(), "dorvi2.0_core_dressup");
  EXPECT_GT(shownOnHead(*face, kFaceBox, kLips), kMostly);
  EXPECT_GT(shownOnHead(*hair, kHairBox, kBesideThePanel), kMostly);

  // With the painted face hidden the share must drop; otherwise bare lips would pass the checks
  // above too. The hidden slot still gives the head's place.
  find<SkeletonAnimation>()->findSlot("make")->alpha = 0;
  EXPECT_LT(shownOnHead(*face, kFaceBox, kLips), 0.3f) << "the paint must differ from her bare lips to prove anything";
}

INSTANTIATE_TEST_SUITE_P(Screens, CarriedLookTest, testing::Values(Size{640, 960}, Size{720, 1600}, Size{768, 1024}));

TEST_F(StylingJourneyTest, TheSalonWorksStraightFromTheMapAndHandsOnItsHeadwear) {
  openFromMap("1");
  play("until screen dorvi2.0_noncore_hairsalon\nwait 4");
  rubIn("tool:2,2", 4);
  EXPECT_GT(shownOnHead(*Image::load("hairspa/mix/1/4.png"), kHairBox, kBesideThePanel), kMostly);
  pick("tool:3,1", 5);
  play("tap tool:3,2\nuntil screen dorvi2.0_core_dressup\nwait 4");
  // The box serves as the part as well, so the whole headwear must show, not just a piece of it.
  EXPECT_GT(shownOnHead(*Image::load("hairspa/headwear/5.png"), kHeadwearBox, kHeadwearBox), kMostly);
}

TEST_F(StylingJourneyTest, TheDressUpWorksStraightFromTheMapAndEveryCategoryCanBeReachedToItsLastItem) {
  openFromMap("2");
  play("until screen dorvi2.0_core_dressup\nwait 4");
  for (const std::string category :
       {"top", "bottom", "dress", "coat", "shoe", "sock", "headwear", "earring", "necklace"}) {
    // Coats and socks end at item 6, the other categories at 8.
    const int last = category == "coat" || category == "sock" ? 6 : 8;
    pick("@" + category, last);
    play("state");
    // The leading space ties the match to a whole key, so that "top=8" cannot match the tail of a
    // longer name.
    EXPECT_THAT(textsOf("state").back(), testing::HasSubstr(format(" %s=%d", category, last)));
    EXPECT_EQ(find<SkeletonAnimation>()->findSlot(category)->alpha, 1) << category;
  }
  play("tap @btn_next\nuntil screen dorvi2.0_noncore_loveletter");
}

}  // namespace
}  // namespace velmaroth
