/*
 * Plays the make-up screen with taps, strokes and waits, and judges it by the pixels in its
 * canvases, the pictures on its tools and the place of its item panel. The fixture keeps the
 * opened screen in _screen, which its helpers read, so a test has to open the screen before it
 * calls them. A tool is reached by page and index, both counted from 1, and asking for one also
 * turns the tool bar to that page. Waits after a tap or stroke let the panel or the tool come to
 * rest, and the shorter ones deliberately act while something is still moving.
 */
#include "Classes/GameData.h"
#include "Classes/scene/MakeUpScene.h"
#include "framework/paint/ScribbleSpineNode.h"
#include "framework/tools/ToolManager.h"
#include "tests/Classes/GameTest.h"
#include "tests/Classes/Looks.h"

namespace velmaroth {
namespace {

constexpr Rect kMouth{{278, 442}, {84, 46}};
constexpr Rect kEyes{{166, 524}, {308, 118}};
constexpr Rect kCheeks{{166, 466}, {308, 86}};
constexpr float kIntroSeconds = 2.5f;  // the greeting, which ends last

class MakeUpSceneTest : public GameTest {
 protected:
  // With a count of 1 the screen opens without the rating question, which a count of 6 brings up
  // over the tools.
  MakeUpSceneTest() { GameData::getInstance()->setRateUsTime(1); }

  void enter() {
    _screen = &open<MakeUpScene>();
    wait(kIntroSeconds);
  }
  ToolPageControl& bar() { return *_screen->getToolPageControl(); }
  Tool& tool(long page, long index) {
    // The page is turned first, because the callers touch the tool at its place on the screen.
    // Even a call that just inspects a tool therefore moves the bar.
    bar().setPage(page);
    return *bar().getTool(page, index);
  }
  void tapTool(long page, long index, float thenWait = 1.1f) {
    tap(tool(page, index));
    wait(thenWait);
  }
  void pick(long number) {
    // Items are numbered from 1 to match their picture files, so pick(2) taps the item at index 1
    // and brings in 2.png.
    tap(*_screen->getAdapter()->getItems().at(number - 1));
    wait(0.6f);
  }
  /// Rubs the tool's tip over the whole of an area, slowly enough for every soft edge to fill.
  void cover(const Tool& held, const Rect& area) {
    down(held.getWorldBox().centre());
    wait(0.7f);
    // The tip is not under the finger. Its place for a finger at the origin is the offset between
    // the two, and subtracting that from a target puts the tip, not the finger, on the target.
    const Vec2 reach = held.getResponsePoint({});
    // Rows are 6 points apart and overshoot the area by 10 on its sides. For the mouth, 46 high,
    // they run from -10 to 50, which makes 11 rows from x 268 to 372.
    for (int y = -10; y < area.size.height + 10; y += 6) {
      move(area.origin + Vec2{-10, static_cast<float>(y)} - reach);
      move(area.origin + Vec2{area.size.width + 10, static_cast<float>(y)} - reach);
    }
    cancel();
    wait(1.1f);
  }
  /// Whether the slot's canvas holds the picture, give or take rounding.
  bool holds(const std::string& slot, const std::string& path) {
    const RefPtr<Image> painted = _screen->saveMakeUpInMap().at(slot);
    return std::ranges::equal(painted->getPixels(), Image::load(path)->getPixels(), [](Color4B got, Color4B wanted) {
      // Where the wanted pixel is mostly transparent its colour hardly shows, so just the alpha is
      // compared: a wanted 100 accepts 89 to 111. A canvas with a different number of pixels fails
      // as well.
      return wanted.a < 128 ? std::abs(got.a - wanted.a) < 12 : looksLike(wanted, 12).Matches(got);
    });
  }
  // Being visible is not enough: a panel whose left edge lies at 600 or beyond counts as put away.
  bool isPanelOut() { return _screen->getGrid()->isVisible() && _screen->getGrid()->getWorldBox().minX() < 600; }
  static looks::Print printOf(const Sprite* sprite) { return looks::printOf(sprite->getTexture()); }

  MakeUpScene* _screen = nullptr;
};

TEST_F(MakeUpSceneTest, SheOpensWithHerOwnLipsAndBrowsWhileTheLockedBarLeafsBackToItsFirstPage) {
  // A value left from earlier dressing, which opening the screen must reset to 0.
  GameData::getInstance()->setDressDataByName("earring", 3);
  _screen = &open<MakeUpScene>();
  EXPECT_EQ(GameData::getInstance()->getDressDataByName("earring"), 0);
  EXPECT_TRUE(holds("mouth", "makeup/natural_mouth/1.png"));
  EXPECT_TRUE(holds("brow", "makeup/natural_brow/1.png"));
  EXPECT_EQ(bar().getPage(), 10);
  // The bar must still be locked at 1.4 s and free at 1.6 s, by which time it has leafed back to
  // offset 0.
  wait(1.4f);
  EXPECT_TRUE(bar().isTouchLock());
  wait(0.2f);
  EXPECT_FALSE(bar().isTouchLock());
  EXPECT_EQ(bar().getOffset(), 0);
  EXPECT_THAT(sounds(), testing::ElementsAre("guide/makeup.mp3"));
  EXPECT_EQ(dialog(), "");
  back();
  EXPECT_EQ(dialog(), "title1");
}

TEST_F(MakeUpSceneTest, EveryThirdEntryAsksForARating) {
  GameData::getInstance()->setRateUsTime(6);
  enter();
  EXPECT_EQ(dialog(), "rate");
}

TEST_F(MakeUpSceneTest, TheLensCaseOpensAndClosesWithTheGridWhichPutsLensesIn) {
  enter();
  const Sprite* lensCase = tool(1, 1).getNormalSprite();
  // Taken before the first tap, as the picture that each way of closing must bring back.
  const looks::Print closed = printOf(lensCase);
  tapTool(1, 1);
  EXPECT_EQ(printOf(lensCase), looks::picture("makeup/1/contact_lens_case_u.png"));
  pick(2);
  EXPECT_EQ(looks::on(_screen->getModel(), "h_eye"), looks::picture("makeup/h_eye/2.png"));
  EXPECT_EQ(GameData::getInstance()->getDressDataByName("h_eye"), 2);
  tapTool(1, 1);
  EXPECT_FALSE(isPanelOut());
  EXPECT_EQ(printOf(lensCase), closed);

  tapTool(1, 1);
  // The second way to close: a sideways drag instead of a tap on the case, whose picture must
  // change back all the same.
  drag({500, 50}, {200, 50}, 10);
  wait(1);
  EXPECT_FALSE(isPanelOut());
  EXPECT_EQ(printOf(lensCase), closed);
}

TEST_F(MakeUpSceneTest, APanelThatIsReopenedAtOnceKeepsItsItemsAndOneClosedTwiceStaysAway) {
  enter();
  tapTool(2, 2);
  // The short wait leaves the panel still closing when the next tool asks for it. The end of that
  // closing must not clear away the brow colours that have just come in.
  tapTool(2, 2, 0.35f);
  tapTool(2, 3);
  EXPECT_TRUE(isPanelOut());
  EXPECT_EQ(_screen->getAdapter()->getType(), "brow_colour");

  tapTool(2, 1, 0.35f);
  _screen->hideGrid();
  EXPECT_FALSE(isPanelOut());
}

TEST_F(MakeUpSceneTest, APanelThatIsClosedJustBeforeItWouldSlideInAfreshStaysAwayAndCanBeOpenedAgain) {
  enter();
  tapTool(2, 2);
  // The panel is already out, so this call makes it slide in afresh. Hiding it before any time
  // passes must also call off that pending entrance.
  _screen->showGrid();
  _screen->hideGrid();
  wait(0.4f);
  EXPECT_FALSE(isPanelOut());
  tapTool(2, 3);
  EXPECT_TRUE(isPanelOut());
}

TEST_F(MakeUpSceneTest, UsingAGridToolBringsInItsItemsAndAPickChangesWhatItPaints) {
  enter();
  cover(tool(4, 2), kEyes);
  EXPECT_TRUE(holds("eye_shadow", "makeup/shadow_powder/1.png"));
  EXPECT_TRUE(isPanelOut());

  // A pick by a second finger must not make the tool in the hand hop, and lock it there.
  down(tool(4, 2).getWorldBox().centre());
  move({100, 400});
  // Index 2 is the third item, which is why the next stroke must paint 3.png.
  const Vec2 item = _screen->getAdapter()->getItems()[2]->getWorldBox().centre();
  down(item, 1);
  up(item, 1);
  up({100, 400});
  wait(1);
  EXPECT_FALSE(tool(4, 2).getUseSprite()->isVisible());

  cover(tool(4, 2), kEyes);
  EXPECT_TRUE(holds("eye_shadow", "makeup/shadow_powder/3.png"));
  cover(tool(4, 1), kEyes);
  EXPECT_FALSE(isPanelOut());
}

TEST_F(MakeUpSceneTest, AToolTakenUpBringsInItsOwnItemsAfterATapHasOpenedAnothersPanel) {
  enter();
  cover(tool(4, 2), kEyes);
  tapTool(4, 3);
  // Without the other tool's items in the panel, the checks below would prove nothing.
  ASSERT_EQ(_screen->getAdapter()->getType(), "shadow_glitter");
  cover(tool(4, 2), kEyes);
  EXPECT_TRUE(isPanelOut());
  EXPECT_EQ(_screen->getAdapter()->getType(), "shadow_powder");
}

TEST_F(MakeUpSceneTest, ALipColourCanAlwaysBeChosenBackAndTheBrushSpreadsTheLastOne) {
  enter();
  for (const auto& [page, folder] : {std::pair{8, "lipstick"}, std::pair{9, "gloss"}}) {
    // Colour 2 returns after 8 to show that an earlier choice can be painted over a later one. A
    // colour's tool sits two places further on, so colour 8 is tool 10.
    for (const int colour : {2, 8, 2, 1}) {
      cover(tool(page, colour + 2), kMouth);
      EXPECT_TRUE(holds("mouth", format("makeup/%s/%d.png", folder, colour))) << folder << colour;
    }
  }
  // Tool 6 holds colour 4 and is merely tapped. The brush, tool 2, must then paint that colour.
  tapTool(8, 6);
  cover(tool(8, 2), kMouth);
  EXPECT_TRUE(holds("mouth", "makeup/lipstick/4.png"));
}

TEST_F(MakeUpSceneTest, ABlusherTakenWhileThePanelIsStillSlidingPaintsItsOwnColour) {
  enter();
  tapTool(4, 2);
  _screen->hideGrid();
  down(tool(5, 4).getWorldBox().centre());
  move({100, 400});
  move(kCheeks.centre());
  // These rows place the finger, not the tip: they run from 380 to 494 while the cheeks span 466
  // to 552, and the tool's reach makes up the rest.
  for (int y = 380; y < 500; y += 6) {
    move({150, static_cast<float>(y)});
    move({500, static_cast<float>(y)});
  }
  EXPECT_TRUE(holds("blusher", "makeup/blush_round/3.png"));
}

TEST_F(MakeUpSceneTest, TheLashStylesShowAndPaintTheColourChosenLast) {
  enter();
  for (const int colour : {3, 1}) {
    tapTool(7, colour + 1);
    // Tool 9 shows style 4 and is never used here, so this proves that a colour reaches the styles
    // that are not in the hand.
    EXPECT_EQ(printOf(tool(7, 9).getUseSprite()), looks::picture(format("makeup/7/4/%d.png", colour)));
    cover(tool(7, 7), kEyes);
    EXPECT_TRUE(holds("eyelash", format("makeup/eyelash/2/%d.png", colour)));
    EXPECT_EQ(printOf(tool(7, 7).getSelectSprite()), looks::picture(format("makeup/7/2/%d.png", colour)));
  }
}

TEST_F(MakeUpSceneTest, AVisitLeavesNothingBehindEvenInMidStroke) {
  enter();
  // Weak pointers, because _screen itself dangles once the scene is replaced.
  const WeakPtr<Node> screen = _screen;
  const WeakPtr<Node> canvas = ScribbleSpineNode::getScribbleNodeIncache("mouth");
  down(tool(8, 3).getWorldBox().centre());
  move(kMouth.centre());
  run(Scene::create());
  frame();
  EXPECT_EQ(screen.get(), nullptr);
  EXPECT_EQ(canvas.get(), nullptr);
  EXPECT_EQ(ToolManager::getInstance()->getParent(), nullptr);
  EXPECT_THAT(device().getRunningLoops(), testing::IsEmpty());

  // A second visit must start from the natural lips, not from the stroke that was cut off.
  enter();
  EXPECT_TRUE(holds("mouth", "makeup/natural_mouth/1.png"));
}

class MakeUpWithoutAssetsTest : public StageTest {};

TEST_F(MakeUpWithoutAssetsTest, TheScreenCanStillBeTouchedAndFinished) {
  GameApp::prepareStage();
  MakeUpScene* screen = show(MakeUpScene::create());
  drag({320, 200}, {320, 600}, 5);
  screen->showGrid();
  screen->hideGrid();
  // Without the pictures a change of clothes reports false, while the eye shadow still comes back
  // as an image of full size.
  EXPECT_FALSE(screen->changeClothes("earring", 1));
  EXPECT_EQ(screen->saveEyeShadow()->getContentSize(), (Size{512, 512}));
}

}  // namespace
}  // namespace velmaroth
