/*
 * Plays the decorating step, in which shades, pens and stickers go onto a knitted garment, and
 * judges the result mostly by pixels read at the chest and beside the neck. SetUp goes through the
 * earlier steps so that each DecorateStep test begins with the garment ready and no recorded
 * sounds. The KnitTest cases at the end do without that path: they use layers that are not set up
 * and build garments directly.
 */
#include "Classes/scene/Knit/ColorLayer.h"
#include "Classes/scene/Knit/DecorateLayer.h"
#include "tests/Classes/scene/Knit/KnitTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Vec2 kChest{320, 500};
constexpr Vec2 kBesideNeck{130, 720};  // inside the garment's picture, but off the garment
constexpr Color4B kFirstPen{161, 255, 76, 255};

class DecorateStep : public KnitTest {
 protected:
  void SetUp() override {
    chooseGarment(1, 1);
    press("BottomNext");
    press("danse");
    pick(1);
    // Ends the knitting directly, which spares the 750 moves; the wait then lets the finish play
    // out before moving on.
    step<ColorLayer>()->knitEnd();
    wait(1.1f);
    press("BottomNext");
    // Forgets the sounds of getting here, such as the finish's own got.mp3, which the tests count
    // from zero.
    device().forgetEvents();
  }
  // Runs 40 points to either side of kChest, so the pixel that chest() reads lies in the middle of
  // the line.
  void stroke() { drag(kChest - Vec2{40, 0}, kChest + Vec2{40, 0}, 4); }
  static Color4B chest() { return pixelAt(kChest); }
  // The pointers own nothing and a sticker can vanish on a drop, so the list is fetched anew after
  // each drag.
  static std::vector<Node*> stickers() {
    std::vector<Node*> found;
    for (const auto& child : view("garment").getChildren()) {
      if (dynamic_cast<NailDecoSprite*>(child.get())) found.push_back(child);
    }
    return found;
  }
};

TEST_F(DecorateStep, TheThirdTabFinishesTheStepOnce) {
  // The numbers are running totals. Pressing shade twice is still one tab, so deco is the third
  // different one and reports; the last press adds nothing.
  const std::pair<const char*, long> presses[] = {{"shade", 0}, {"shade", 0}, {"paint", 0}, {"deco", 1}, {"paint", 1}};
  for (const auto& [tab, reports] : presses) {
    press(tab);
    EXPECT_EQ(timesPlayed("bgmsound/got.mp3"), reports) << tab;
  }
}

TEST_F(DecorateStep, APenPaintsUntilSomethingElseIsPickedAndTheFirstItemWipes) {
  const Color4B wool = chest();
  press("paint");
  stroke();
  EXPECT_EQ(chest(), wool);

  pick(2);
  // The first pen brings up the hand hint, which is still visible after 2.3 seconds; this wait
  // runs past that before painting.
  wait(2.6f);
  stroke();
  EXPECT_THAT(chest(), looksLike(kFirstPen));
  pick(1);
  EXPECT_EQ(chest(), wool);

  // Leaving for another category puts the pen down, so the stroke after the shade must not change
  // the pixel.
  press("shade");
  pick(3);
  const Color4B shaded = chest();
  stroke();
  EXPECT_EQ(chest(), shaded);
}

TEST_F(DecorateStep, TheHandHintsForTheFirstPenOnly) {
  press("paint");
  // Item 1 wipes and is no pen, so it doesn't use up the hint; item 3 is then the first pen and
  // item 2 a later one.
  for (const auto& [item, hints] : {std::pair{1, false}, {3, true}, {2, false}}) {
    pick(item);
    wait(2.3f);
    EXPECT_EQ(childOf<Armature>(*step<DecorateLayer>()).isVisible(), hints) << item;
    wait(0.3f);
  }
}

TEST_F(DecorateStep, TheMarkerFallsSilentWhenItsTouchIsCancelled) {
  press("paint");
  pick(2);
  down(kChest);
  EXPECT_THAT(device().getRunningLoops(), ElementsAre("bgmsound/Marker.mp3"));
  cancel();
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());
}

TEST_F(DecorateStep, AShadeLiesOnTheWoolOnly) {
  const Color4B wool = chest();
  // This point lies within the picture's rectangle, so a shade drawn over the whole rectangle
  // would change it.
  const Color4B table = pixelAt(kBesideNeck);
  press("shade");
  pick(4);
  EXPECT_THAT(chest(), Not(looksLike(wool)));
  EXPECT_EQ(pixelAt(kBesideNeck), table);
}

TEST_F(DecorateStep, AStickerStaysOnTheGarmentAndGoesWhenDroppedBesideIt) {
  press("deco");
  pick(5);
  ASSERT_EQ(stickers().size(), 1u);
  drag(stickers().front()->getWorldBox().centre(), kChest, 5);
  ASSERT_EQ(stickers().size(), 1u);
  // The drop point is inside the picture's rectangle but off the garment, so it is the outline
  // that decides whether a sticker stays.
  drag(kChest, kBesideNeck, 5);
  EXPECT_THAT(stickers(), IsEmpty());
}

TEST_F(KnitTest, AStepThatIsNotSetUpOnlyLogsAChangeOfCategory) {
  const std::array<ItemPanel*, 2> steps{autoreleased<ColorLayer>(), autoreleased<DecorateLayer>()};
  for (ItemPanel* panel : steps) {
    device().forgetEvents();
    panel->changeGridData("shade");
    EXPECT_TRUE(hasLogged("Adapter 还没有初始化"));
  }
}

TEST_F(KnitTest, EveryGarmentCanBeBuiltInEveryWoolAndHoldsANewSticker) {
  for (int kind = 1; kind <= 3; ++kind) {
    for (int style = 1; style <= 4; ++style) {
      SCOPED_TRACE(format("kind %d, style %d", kind, style));
      for (const char* category : {"danse", "shuangse", "duose"}) {
        // The number of icons serves as the highest item number, so the last item offered must
        // have both its garment and its yarn picture.
        const int items = FileUtils::countFiles(Garment{kind, style}.woolFolder(category) + "/icon");
        EXPECT_GE(items, 6);
        EXPECT_NE(Knit::create(kind, style, items, category), nullptr) << category;
        EXPECT_NE(Sprite::create(Garment::yarnPicture(category, items)), nullptr) << category;
      }
      Knit* garment = Knit::create(kind, style, 1, "danse");
      EXPECT_EQ(garment->getSignPosition(), Vec2{});
      garment->setPosition(kChest);
      // The mask must be written from the placed garment before it is read.
      StickerMask::write(garment);
      // Chest minus half the sticker's size is the lower left corner of a sticker centred there;
      // it has to fall on the garment for a new sticker to hold.
      const Vec2 corner = kChest - Sprite::create("content/knit/deco/1.png")->getContentCentre();
      EXPECT_FALSE(StickerMask::read()->isOutside(corner));
    }
  }
  EXPECT_THAT(device().textsOf("missing"), IsEmpty());
  EXPECT_FALSE(hasLogged("has no colour"));
  EXPECT_EQ(Knit::create(1, 1, 99, "duose"), nullptr);
}

}  // namespace
}  // namespace velmaroth
