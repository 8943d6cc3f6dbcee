/*
 * Plays the colour step of the knitting game: a garment is chosen, BottomNext leads to the step, a
 * wool is picked by category and number, and sideways finger moves knit the cloth until the 750th
 * finishes it. Stitches are read back from the gauge, and the tests also follow the cloth's place
 * and colour, the hints, the sounds and the loading of the pictures for the decorating that comes
 * next. Most tests begin with castOn(), because moves count for nothing until a wool is picked.
 * The parameterized suite repeats the checks of places and pixels on frames of different shapes.
 */
#include "Classes/component/PhotoFrame.h"
#include "Classes/scene/Knit/ColorLayer.h"
#include "Classes/scene/Knit/DecorateLayer.h"
#include "Classes/scene/Knit/Knit.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/scene/Knit/KnitTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kFinger{260, 420};

class ColorStep : public KnitTest {
 protected:
  // Lets the parameterized fixture hand its own frame size down to KnitTest.
  explicit ColorStep(Size pixels = GLView::kDefaultFrame) : KnitTest(pixels) {}

  void arrive() {
    chooseGarment(1, 2);
    press("BottomNext");
  }
  void castOn() {
    arrive();
    press("danse");
    pick(3);
  }
  void knit(int moves) {
    down(kFinger);
    rub(kFinger, moves);
    up(kFinger);
  }
  static float progress() { return view<ProgressGauge>("gauge").getPercentage(); }
  // 750 stitches are 100 percent, so a percentage times 7.5 is the count: 53.33 gives 400.
  // Rounding keeps a float just under a whole number from losing a stitch.
  static int stitches() { return static_cast<int>(std::lround(progress() * 7.5f)); }
  static Vec2 clothCentre() { return view("cloth").getWorldBox().centre(); }
  // Both hints are armatures and are told apart by their parent: this one hangs on the layer, the
  // other on the layer's UI layer.
  static Armature& handHint() { return childOf<Armature>(*step<ColorLayer>()); }
  static Armature& knitHint() { return childOf<Armature>(*step<ColorLayer>()->getUILayer()); }
};

TEST_F(ColorStep, TheDecoratingsFixedPicturesAreLoadedOnceTheColourStepHasSlidIn) {
  chooseGarment(1, 2);
  TextureCache& cache = TextureCache::getInstance();
  // Clears pictures left from earlier use, without which they might all be held before the step is
  // even built.
  cache.removeUnusedTextures();
  std::vector<std::string> pictures = Knit::getPictures(Garment::chosen());
  std::ranges::copy(PhotoFrame::getPictures(), std::back_inserter(pictures));
  const auto allHeld = [&] {
    return std::ranges::all_of(pictures, [&](const auto& p) { return cache.getTextureForKey(p); });
  };
  ASSERT_FALSE(allHeld());
  tap(view("BottomNext"));  // the frame that builds the colour step
  ASSERT_NE(step<ColorLayer>(), nullptr);
  EXPECT_FALSE(allHeld());
  wait(1.1f);
  // Drops unheld textures once more, so the pictures found below are ones that something keeps for
  // the decorating.
  cache.removeUnusedTextures();
  for (const std::string& picture : pictures) EXPECT_NE(cache.getTextureForKey(picture), nullptr) << picture;
}

TEST_F(ColorStep, NothingIsKnittedUntilAWoolIsPicked) {
  arrive();
  knit(5);
  EXPECT_EQ(stitches(), 0);

  press("danse");
  pick(3);
  knit(5);
  EXPECT_EQ(stitches(), 5);
  EXPECT_EQ(view("cloth").getColor(), (Color3B{255, 226, 116}));
  EXPECT_EQ(data().getToolName(), "danse");
  EXPECT_EQ(data().getKnitColor(), 3);
}

TEST_F(ColorStep, AMoveCountsWhenItIsWiderThanFivePointsAndThanItIsTall) {
  castOn();
  Vec2 finger = kFinger;
  down(finger);
  // Width is compared without its sign and both limits are strict: 6 by 0 counts, 5 by 0 doesn't,
  // -6 by 5 counts because 6 exceeds both 5s, and 9 by 9 fails for being as tall as it is wide.
  const std::pair<Vec2, bool> moves[] = {{{6, 0}, true},  {{5, 0}, false},   {{-6, 5}, true},
                                         {{9, 9}, false}, {{-30, -2}, true}, {{8, -20}, false}};
  for (const auto& [delta, counts] : moves) {
    const int before = stitches();
    move(finger += delta);
    EXPECT_EQ(stitches() - before, counts ? 1 : 0) << testing::PrintToString(delta);
    // The needles sound only while moves count: one that doesn't count silences the loop, and the
    // next one that does starts it again.
    EXPECT_EQ(device().getRunningLoops().size(), counts ? 1u : 0u) << testing::PrintToString(delta);
  }
}

TEST_F(ColorStep, TheNeedlesFallSilentHoweverTheTouchEnds) {
  castOn();
  // Replacing the scene has to come last, as the other two endings need the step on screen.
  const std::function<void()> endings[] = {[&] { up(kFinger); }, [&] { cancel(); }, [&] { run(Scene::create()); }};
  for (const auto& end : endings) {
    // Without this, the log line from the previous ending would satisfy the check for this one.
    device().forgetEvents();
    down(kFinger);
    rub(kFinger, 4);
    EXPECT_THAT(device().getRunningLoops(), ElementsAre("knitting/knit.mp3"));
    end();
    EXPECT_THAT(device().getRunningLoops(), IsEmpty());
    EXPECT_TRUE(hasLogged("knit end"));
  }
}

TEST_F(ColorStep, AnotherWoolStartsAfreshUnlessItsPictureIsMissing) {
  lose({"content/knit/1/2/2/duose/2.png"});
  castOn();
  const Vec2 start = clothCentre();
  // 40 stitches lower the cloth by 16 points, 0.4 for each. The distance shows whether the failed
  // pick has left the knitting alone.
  knit(40);
  press("duose");
  pick(2);
  EXPECT_THAT(clothCentre(), isNear(start - Vec2{0, 16}));
  EXPECT_EQ(data().getToolName(), "danse");

  // A pick that succeeds puts the cloth back at its start and drops the yellow tint of the danse
  // wool for white.
  pick(5);
  EXPECT_THAT(clothCentre(), isNear(start));
  EXPECT_EQ(view("cloth").getColor(), kWhite);
  EXPECT_EQ(data().getKnitColor(), 5);
  knit(1);
  EXPECT_EQ(stitches(), 1);
}

TEST_F(ColorStep, TheTouchThatFinishesGoesOnCountingFromZeroAndOnlyTheFirstGarmentIsReported) {
  castOn();
  device().forgetEvents();
  // The first 750 moves finish the garment and the last 3 count towards the next, all within one
  // touch.
  knit(753);
  EXPECT_EQ(stitches(), 3);
  EXPECT_EQ(timesPlayed("bgmsound/got.mp3"), 2) << "once from the step and once from the scene";
  pick(1);
  knit(750);
  // Running total: the second garment adds one play to the earlier two, as the report is not
  // repeated.
  EXPECT_EQ(timesPlayed("bgmsound/got.mp3"), 3);
}

TEST_F(ColorStep, TheHandHintsAfterTheFirstPickAndTheArrowsFromEveryPickToTheEnd) {
  const auto hints = [] { return std::pair(handHint().isVisible(), knitHint().isVisible()); };
  arrive();
  press("danse");
  EXPECT_EQ(hints(), std::pair(false, false));
  pick(1);
  wait(3.8f);
  EXPECT_EQ(hints(), std::pair(true, true));
  wait(0.3f);
  step<ColorLayer>()->knitEnd();
  EXPECT_EQ(hints(), std::pair(false, false));
  // On a later pick the arrows return but the hand stays away.
  pick(2);
  frame();
  EXPECT_EQ(hints(), std::pair(false, true));
}

TEST_F(ColorStep, NextPressedAgainDuringTheSlideSkipsTheDecorating) {
  castOn();
  step<ColorLayer>()->knitEnd();
  wait(1.1f);
  tap(view("BottomNext"));
  while (!view("BottomNext").isVisible()) frame();
  // A positive x means the decorating is still sliding in from the right, so the second tap really
  // falls within the slide.
  ASSERT_GT(step<DecorateLayer>()->getPosition().x, 0);
  device().forgetEvents();
  tap(view("BottomNext"));
  EXPECT_EQ(timesPlayed("sound/ui/button_next.mp3"), 2);
  EXPECT_EQ(data().getRateUsTime(), 2) << "the make-up has been entered";
}

TEST_F(ColorStep, CannotBeCreatedWithoutWhatItNeeds) {
  // create() is called directly here, so the garment that chooseGarment() would otherwise set has
  // to be put in the data by hand.
  data().setKnitkind(1);
  data().setKnitStyle(1);
  for (const char* asset : {"content/knit/mask.png", "studio/animation/damaoyi/skeleton.json",
                            "content/hairspa/progress_bar_3.png", "content/ui/dressmake/0/make_popup.png"}) {
    // Each call replaces the list of lost files, so one asset at a time is missing; the empty list
    // further down brings them all back.
    lose({asset});
    EXPECT_EQ(ColorLayer::create(), nullptr) << asset;
  }
  lose({});
  EXPECT_NE(ColorLayer::create(), nullptr);
}

TEST_F(ColorStep, StaysWhenTheDecoratingLacksAPicture) {
  lose({"content/knit/shade/0.png"});
  castOn();
  step<ColorLayer>()->knitEnd();
  wait(1.1f);
  press("BottomNext");
  EXPECT_NE(step<ColorLayer>(), nullptr);
  EXPECT_TRUE(view("BottomNext").isVisible());
}

class ColorStepInEachShape : public ColorStep, public testing::WithParamInterface<Size> {
 protected:
  ColorStepInEachShape() : ColorStep(GetParam()) {}
};

TEST_P(ColorStepInEachShape, ThePreviewTheHandsAndTheHintsStandInTheDesignFrame) {
  // Positions are converted through the parent, so that nodes under different layers can be
  // compared with the same design points.
  const auto placeOf = [](const Node& node) { return node.getParent()->convertToWorldSpace(node.getPosition()); };
  for (const auto& [kind, height] : {std::pair{1, 450.f}, {3, 545.f}}) {
    chooseGarment(kind, 1);
    EXPECT_THAT(view("preview").getWorldBox().centre(), isNear(design({320, height}))) << kind;
  }
  press("BottomNext");
  EXPECT_THAT(placeOf(childOf<SkeletonAnimation>(*step<ColorLayer>()->getContentLayer())), isNear(design({328, 730})));
  EXPECT_THAT(placeOf(handHint()), isNear(design({320, 480})));
  EXPECT_THAT(placeOf(knitHint()), isNear(design({320, 320})));
}

TEST_P(ColorStepInEachShape, TheWoolShowsAtOnceTheClothGrowsAndThe750thMoveFinishesIt) {
  castOn();
  // The wool's colour is 255, 226, 116, so green exceeds blue by 110; a limit of 60 leaves room
  // for shading in the picture and still rules out grey or white.
  const Color4B firstRows = pixelAt(design({332, 840}));
  EXPECT_GT(firstRows.g - firstRows.b, 60) << "the yellow wool hangs under the needles before the first stitch";
  const Color4B ball = pixelAt(design({320, 556}));
  EXPECT_GT(ball.g - ball.b, 60) << "and its ball lies on the table";

  knit(400);
  const Color4B cloth = pixelAt(design({345, 790}));
  EXPECT_GT(cloth.g - cloth.b, 60) << "the cloth has grown down over the doily";
  // Brings the total to 749, one short, where the gauge must still be in place and the button
  // hidden.
  knit(349);
  EXPECT_THAT(view("gauge").getWorldBox().centre(), isNear(design({60, 480})));
  EXPECT_FALSE(view("BottomNext").isVisible());
  knit(1);
  EXPECT_EQ(progress(), 100);
  // Moves made right after the finish must not disturb the cloth on its way to the middle or keep
  // the gauge from leaving.
  knit(30);
  wait(1.1f);
  EXPECT_THAT(clothCentre(), isNear(design({320, 580}), 3));
  EXPECT_EQ(view("cloth").getWorldBox().size, view("cloth").getContentSize());
  EXPECT_LT(view("gauge").getWorldBox().maxX(), 0);

  // A second garment, left half done, takes its gauge along.
  pick(1);
  knit(40);
  press("BottomNext");
  EXPECT_NE(step<DecorateLayer>(), nullptr);
  EXPECT_EQ(scene().findByName("gauge"), nullptr);
}

// One frame is 2:3, one much narrower at 9:20 and one squarer at 3:4, so the design area is fitted
// into both kinds of spare room.
INSTANTIATE_TEST_SUITE_P(Screens, ColorStepInEachShape,
                         testing::Values(Size{640, 960}, Size{360, 800}, Size{384, 512}));

}  // namespace
}  // namespace velmaroth
