/*
 * Drives the choice of a garment's kind and then its style by touching the running scene, and
 * reads the outcome from views, game data and the texture cache. Tests reach their starting point
 * through begin(), openStyles() or chooseGarment(). press() waits out the animations, so a bare
 * tap() or down() marks a place where the moment right after the touch matters. The cache tests
 * sweep unused textures before looking, so a picture counts only if something still holds it.
 */
#include "Classes/scene/Knit/ColorLayer.h"
#include "Classes/scene/Knit/KindLayer.h"
#include "Classes/scene/Knit/StyleLayer.h"
#include "Classes/sprites/IconPageBar.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/scene/Knit/KnitTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;

class KindStep : public KnitTest {
 protected:
  static std::pair<bool, bool> arrows() { return {view("left").isVisible(), view("right").isVisible()}; }
  // Compares texture pointers, not pixels, so it relies on addImage() giving back the texture
  // already cached for that path.
  static bool previews(const std::string& picture) {
    return view<Sprite>("preview").getTexture() == TextureCache::getInstance().addImage(picture);
  }
  // Ascending list of the styles whose border shows; empty means that none is marked. The border
  // child is dereferenced unchecked, so all four buttons must carry one, even while it is hidden.
  static std::vector<int> markedStyles() {
    std::vector<int> marked;
    for (int style = 1; style <= 4; ++style) {
      if (view(format("style%d", style)).getChildByTag(IconPageBar::kBorderTag)->isVisible()) marked.push_back(style);
    }
    return marked;
  }
  // Leaves kind 1 confirmed and no style chosen, which is why the pictures expected afterwards lie
  // under content/knit/1.
  void openStyles() {
    begin();
    press("kind1");
    press("next");
  }
};

TEST_F(KindStep, ThePicturesOfTheNextStepAreLoadedWhileAKindIsChosen) {
  // If a picture were cached already, finding it later would not show that this step loads it.
  for (const std::string& picture : ColorLayer::getPictures()) {
    ASSERT_EQ(TextureCache::getInstance().getTextureForKey(picture), nullptr) << picture << " was loaded before";
  }
  begin();
  wait(0.5f);
  ASSERT_NE(step<KindLayer>(), nullptr);
  // Without the sweep, a picture that was loaded and let go again would still be found below.
  TextureCache::getInstance().removeUnusedTextures();
  for (const std::string& picture : ColorLayer::getPictures()) {
    EXPECT_NE(TextureCache::getInstance().getTextureForKey(picture), nullptr) << picture;
  }
}

TEST_F(KindStep, TheNextStepsPicturesOfEachChosenStyleAreLoadedWhileItShowsButNotByTheTouchThatChoseIt) {
  TextureCache& cache = TextureCache::getInstance();
  // Style 2 is chosen first, so that 4 and then 1 are both real changes of style.
  chooseGarment(3, 2);
  for (const int style : {4, 1}) {
    const std::vector<std::string> pictures = ColorLayer::getPictures({3, style});
    const auto allHeld = [&] {
      return std::ranges::all_of(pictures, [&](const auto& p) { return cache.getTextureForKey(p); });
    };
    ASSERT_FALSE(allHeld());
    const Vec2 button = view(format("style%d", style)).getWorldBox().centre();
    down(button);  // which chooses it
    // Looked at before the finger lifts, so loading done by the touch itself would show here.
    EXPECT_FALSE(allHeld());
    up(button);
    wait(0.5f);
    cache.removeUnusedTextures();
    for (const std::string& picture : pictures) EXPECT_NE(cache.getTextureForKey(picture), nullptr) << picture;
  }
}

TEST_F(KindStep, TheStylesPicturesAreLoadedOnceAKindIsChosenSoThatConfirmingItAndChoosingAStyleDecodeNothing) {
  TextureCache& cache = TextureCache::getInstance();
  const std::vector<std::string> pictures = KindLayer::getStylePictures(2);
  const auto held = [&] {
    return std::ranges::count_if(pictures, [&](const auto& picture) { return cache.getTextureForKey(picture); });
  };
  begin();
  press("right");
  const long before = held();
  // At least one picture has to be missing, or the unchanged count below would prove nothing.
  ASSERT_LT(before, pictures.size());
  tap(view("kind2"));  // which chooses it as the finger lifts
  EXPECT_EQ(held(), before) << "loaded by the touch that chose the kind";
  wait(1);
  cache.removeUnusedTextures();
  for (const std::string& picture : pictures) EXPECT_NE(cache.getTextureForKey(picture), nullptr) << picture;
}

TEST_F(KindStep, ArrowsTurnThePagesAndHideAtTheEnds) {
  begin();
  // Each row goes on from the page the last one reached: 2, 3, 2, 1. The flags are left arrow,
  // then right, so the right one goes on page 3 and the left one on page 1.
  const std::tuple<const char*, const char*, std::pair<bool, bool>> presses[] = {{"right", "kind2", {true, true}},
                                                                                 {"right", "kind3", {true, false}},
                                                                                 {"left", "kind2", {true, true}},
                                                                                 {"left", "kind1", {false, true}}};
  for (const auto& [arrow, card, shown] : presses) {
    press(arrow);
    EXPECT_NEAR(view(card).getWorldBox().centre().x, 320, 0.5) << card;
    EXPECT_EQ(arrows(), shown) << card;
  }
}

TEST_F(KindStep, ASwipePagesAndAReleasedCardLocksTheBar) {
  begin();
  // A drag of 300 to the left turns the page; the kind stays 0, so lifting the finger at its end
  // does not choose a card.
  drag({450, 520}, {150, 520}, 10);
  wait(0.5f);
  EXPECT_EQ(data().getKnitkind(), 0);

  const Vec2 arrow = view("right").getWorldBox().centre();
  // Finger 1 stays on the arrow while another finger chooses the kind. Its release comes when the
  // bar is already locked and must not turn the page, and neither must the drag that follows.
  down(arrow, 1);
  press("kind2");
  up(arrow, 1);
  drag({450, 520}, {150, 520}, 10);
  wait(0.5f);
  EXPECT_EQ(data().getKnitkind(), 2);
  EXPECT_NEAR(view("kind2").getWorldBox().centre().x, 320, 0.5);
  EXPECT_EQ(arrows(), std::pair(false, false));
  EXPECT_TRUE(view("next").isVisible());
}

TEST_F(KindStep, ConfirmingWhileTheButtonBlinksLeavesItHidden) {
  begin();
  // The two loops run single frames until the button has gone and come back, so it is pressed in
  // the middle of its blinking.
  tap(view("kind1"));
  while (view("next").isVisible()) frame();
  while (!view("next").isVisible()) frame();
  press("next");
  EXPECT_TRUE(previews("content/knit/1/1/1/1.png"));
  EXPECT_FALSE(view("next").isVisible());
}

TEST_F(KindStep, OnlyTheFirstStyleOffersNextAndAHastySecondTouchIsIgnored) {
  openStyles();
  EXPECT_FALSE(view("BottomNext").isVisible());
  EXPECT_THAT(markedStyles(), testing::IsEmpty());
  device().forgetEvents();

  // tap() does not wait, so style 3 is touched while the choice of style 2 is still settling, and
  // is dropped. press() does wait, which is why style 4 is accepted further down.
  tap(view("style2"));
  press("style3");
  EXPECT_THAT(markedStyles(), ElementsAre(2));
  EXPECT_TRUE(view("BottomNext").isVisible());

  press("style4");
  EXPECT_THAT(markedStyles(), ElementsAre(4));
  EXPECT_EQ(data().getKnitStyle(), 4);
  EXPECT_TRUE(previews("content/knit/1/4/1/1.png"));
  // Styles 2 and 4 were both accepted, yet the sound is heard once.
  EXPECT_EQ(timesPlayed("bgmsound/got.mp3"), 1);
}

TEST_F(KindStep, AStyleWithoutItsOutlineIsNotChosenAndOneWithoutAButtonLeavesNoGap) {
  lose({"content/knit/1/3/1/2.png", "content/knit/kind/1/2.png"});
  openStyles();
  // Style 2 has lost its button picture, and style 3 stands in the place that this frees.
  EXPECT_EQ(view("style3").getWorldBox().centre().x, 256);
  press("style3");
  EXPECT_EQ(data().getKnitStyle(), 0);
  EXPECT_TRUE(previews("content/knit/1/1/1/1.png"));
  EXPECT_FALSE(view("BottomNext").isVisible());
}

TEST_F(KindStep, StaysWhenTheKnittingLacksAPicture) {
  lose({"content/knit/1/2/2/shuangse/1.png"});
  chooseGarment(1, 2);
  press("BottomNext");
  ASSERT_NE(step<KindLayer>(), nullptr);

  // A refused step must leave the bar and the button working: style 1 has its pictures and gets
  // through.
  press("style1");
  press("BottomNext");
  EXPECT_NE(step<ColorLayer>(), nullptr);
}

TEST_F(KindStep, AStyleTouchedDuringTheSlideDoesNotChangeTheGarment) {
  chooseGarment(1, 2);
  // Tapped without a wait, so that style 4 is touched while the steps are still sliding.
  tap(view("BottomNext"));
  press("style4");
  EXPECT_EQ(data().getKnitStyle(), 2);
}

TEST_F(KindStep, TheBarsSlideToTheirPointsAndTheirIdleOperationsAreHarmless) {
  auto* kinds = show(IconBarLayer::create());
  kinds->setContentSize({640, 410});
  kinds->displayUI();
  kinds->viewEnter();
  kinds->scrollAnimation();
  kinds->setShowBtnDown(true);
  kinds->viewOut();

  auto* styles = show(IconPageBar::create());
  styles->displayUI();
  styles->setInPoint({30, 40});
  styles->viewEnter();
  wait(0.5f);
  EXPECT_THAT(kinds->getPosition(), isNear({450, 0}));
  EXPECT_THAT(styles->getPosition(), isNear({30, 40}));
  // No items were given to this bar, and asking for one yields null instead of failing.
  EXPECT_EQ(styles->getItemWidget(1), nullptr);
  EXPECT_EQ(StyleLayer::create()->getKnitStepType(), KnitStepType::Style);
}

}  // namespace
}  // namespace velmaroth
