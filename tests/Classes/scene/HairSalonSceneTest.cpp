/*
 * Plays the hair salon, where an item picked from a tool's grid goes on once that same tool has
 * been rubbed over the hair for long enough; headwear goes on with the tap alone. The gestures
 * build on each other: apply() is pick() followed by rubIn(), and these are made of choose(),
 * hold(), rub() and letGo(). Results are read from the model's slots, from the four hair numbers
 * in the shared GameData, from texture memory and from the sounds still looping.
 */
#include "Classes/GameData.h"
#include "Classes/scene/HairSalonScene.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"
#include "tests/Classes/Looks.h"

namespace velmaroth {
namespace {

using looks::dyed;
using looks::kHidden;
using looks::picture;
using testing::ElementsAre;
using testing::IsEmpty;

// The first number is the page that reach() turns to, the second tells the tools of one page
// apart.
constexpr ToolPlace kStyle{1, 1};
constexpr ToolPlace kColor{2, 1};
constexpr ToolPlace kMix{2, 2};
constexpr ToolPlace kHighlight{2, 3};
constexpr ToolPlace kHeadwear{3, 1};
constexpr ToolPlace kNext{3, 2};
constexpr Vec2 kOnTheHair{320, 700};

class HairSalonSceneTest : public GameTest {
 protected:
  HairSalonSceneTest() { _data.setRateUsTime(1); }

  void enter() {
    _screen = &open<HairSalonScene>();
    wait(1.7f);
  }
  // The page is turned and a frame run before the box is read, so that the centre is where the
  // tool then stands.
  Vec2 reach(ToolPlace tool) {
    _screen->getToolPageControl()->setPage(tool.page);
    frame();
    return _screen->getTool(tool)->getWorldBox().centre();
  }
  /// Up to the frame of the touch that picks it.
  void choose(ToolPlace tool, int number) {
    // A tap on the tool whose grid is already open would close it, so the tool is tapped only when
    // the grid belongs to another one.
    if (_screen->getGridTool() != _screen->getTool(tool)) tap(reach(tool));
    wait(0.6f);
    // Items are taken as 130 points apart, so number 3 asks for offset 260; the minimum stops the
    // last items from asking for more than the grid can scroll.
    _screen->getGrid()->scrollTo(std::min(130.f * static_cast<float>(number - 1), _screen->getGrid()->getRange()), 0);
    tap(*_screen->getAdapter()->getItems().at(number - 1));
  }
  // The added second is when the pictures for the pick are loaded or dyed, which choose() stops
  // short of.
  void pick(ToolPlace tool, int number) {
    choose(tool, number);
    wait(1);
  }
  void hold(ToolPlace tool) {
    down(reach(tool));
    wait(0.4f);
  }
  // Positions alternate between 20 points right and left of the spot. The side is kept in
  // _toTheRight between calls, so a rub split into 740 and 1 still moves 40 points at the join.
  void rub(int moves) {
    for (int i = 0; i < moves; ++i) move(kOnTheHair + Vec2{(_toTheRight = !_toTheRight) ? 20.f : -20.f, 0});
  }
  void letGo() {
    up(kOnTheHair);
    wait(1);
  }
  // 741 is the first count at which a pick goes on, so this is the shortest rub that works.
  void rubIn(ToolPlace tool) {
    hold(tool);
    rub(741);
    letGo();
  }
  void apply(ToolPlace tool, int number) {
    pick(tool, number);
    rubIn(tool);
  }

  looks::Print on(const char* slot) const { return looks::on(_screen->getModel(), slot); }
  /// Style, colour, mix and highlight.
  std::array<int, 4> hair() const {
    return {_data.getHairStyle(), _data.getHairPureColor(), _data.getHairMixColor(), _data.getHairHighLight()};
  }

  GameData& _data = *GameData::getInstance();
  HairSalonScene* _screen = nullptr;
  bool _toTheRight = false;
};

TEST_F(HairSalonSceneTest, APickGoesOnAtThe741stMoveOfOneRubAndOnlyOnce) {
  enter();
  const auto& gauge = view<ProgressGauge>("gauge");
  pick(kStyle, 3);
  hold(kStyle);
  // 370 moves fill half the gauge, so it is full at 740, and the pick goes on with the move after
  // that.
  rub(370);
  EXPECT_FLOAT_EQ(gauge.getPercentage(), 50);
  EXPECT_GT(gauge.getWorldBox().minX(), 0);
  letGo();
  EXPECT_LT(gauge.getWorldBox().maxX(), 0);

  // Lifting the finger gives up the progress: the 370 moves made before don't count towards this
  // rub.
  hold(kStyle);
  EXPECT_EQ(gauge.getPercentage(), 0);
  rub(740);
  EXPECT_THAT(hair(), ElementsAre(1, 0, 0, 0));
  rub(1);
  EXPECT_THAT(hair(), ElementsAre(3, 0, 0, 0));
  EXPECT_FLOAT_EQ(_screen->getModel()->findSlot("hair_1")->alpha, 0.8f);
  // Further moves in the same touch must not put the style on a second time, which the single
  // chime confirms.
  rub(20);
  EXPECT_EQ(on("hair_1"), picture("hairspa/style/3.png"));
  EXPECT_THAT(sounds(), testing::Contains("sound/ui/magic.mp3").Times(1));
}

TEST_F(HairSalonSceneTest, ColoursFollowTheStyleAndANewStyleStartsPlain) {
  enter();
  apply(kStyle, 5);
  apply(kColor, 2);
  EXPECT_THAT(hair(), ElementsAre(5, 2, 0, 0));
  EXPECT_EQ(on("hair_1"), dyed("hairspa/style/5.png", 2));
  EXPECT_EQ(on("hair_2"), dyed("hairspa/style/5_1.png", 2));

  // A mix takes the place of the plain colour, so 2 becomes 0, but it leaves the highlight alone.
  apply(kHighlight, 1);
  apply(kMix, 3);
  EXPECT_THAT(hair(), ElementsAre(5, 0, 3, 1));
  // Mix pictures are kept per style and shown undyed: mix/5/3.png is mix 3 for style 5.
  EXPECT_EQ(on("hair_1"), picture("hairspa/mix/5/3.png"));
  EXPECT_EQ(on("hair_2"), picture("hairspa/mix/5/3_1.png"));
  EXPECT_EQ(on("tiaoran_1"), dyed("hairspa/highlight/5.png", 1));
  EXPECT_EQ(on("tiaoran_2"), dyed("hairspa/highlight/5_1.png", 1));

  // A new style clears colour, mix and highlight together.
  apply(kStyle, 4);
  EXPECT_THAT(hair(), ElementsAre(4, 0, 0, 0));
  for (const char* slot : {"hair_2", "tiaoran_1", "tiaoran_2"}) EXPECT_EQ(on(slot), kHidden) << slot;
}

TEST_F(HairSalonSceneTest, AStylesOrMixsPicturesAreLoadedWhileItIsRubbedInButNotByTheTouchThatPickedIt) {
  enter();
  TextureCache& cache = TextureCache::getInstance();
  // The order of the rows matters: the mix pictures lie in folder 6 because the first row has put
  // on style 6 by then.
  const struct {
    ToolPlace tool;
    int number;
    std::vector<std::string> pictures;
  } picks[] = {
      {kStyle, 6, {"content/hairspa/style/6.png", "content/hairspa/style/6_1.png"}},
      {kMix, 2, {"content/hairspa/mix/6/2.png", "content/hairspa/mix/6/2_1.png"}},
  };
  for (const auto& [tool, number, pictures] : picks) {
    // Unused textures are dropped before counting, so a picture counts only if something still
    // holds it.
    const auto heldNow = [&cache, &pictures = pictures] {
      cache.removeUnusedTextures();
      return std::ranges::count_if(pictures, [&](const auto& p) { return cache.getTextureForKey(p) != nullptr; });
    };
    ASSERT_EQ(heldNow(), 0) << pictures[0];
    choose(tool, number);
    EXPECT_EQ(heldNow(), 0) << pictures[0];
    wait(1);
    EXPECT_EQ(heldNow(), 2) << pictures[0];
    // Kept for comparing addresses after the rub; the same address means the style or mix used the
    // texture loaded ahead.
    const Texture2D* ahead = cache.getTextureForKey(pictures[0]);
    rubIn(tool);
    EXPECT_EQ(on("hair_1"), picture(pictures[0]));
    EXPECT_EQ(cache.getTextureForKey(pictures[0]), ahead) << "the one loaded ahead";
  }
}

TEST_F(HairSalonSceneTest, AColoursPicturesAreDyedWhileItIsRubbedInButNotByTheTouchThatPickedIt) {
  enter();
  // The grid is opened and given time before the bytes are measured, so that its own pictures
  // don't count as growth. choose() then finds it open and doesn't tap the tool again.
  tap(reach(kColor));
  wait(0.6f);
  const std::size_t before = Texture2D::liveBytes();
  choose(kColor, 3);
  EXPECT_EQ(Texture2D::liveBytes(), before);
  wait(1);
  // Total bytes are compared here, where the styles and mixes were looked up in the cache by
  // picture name.
  EXPECT_GT(Texture2D::liveBytes(), before);
  rubIn(kColor);
  EXPECT_EQ(on("hair_1"), dyed("hairspa/style/1.png", 3));
}

TEST_F(HairSalonSceneTest, ARubWithTheWrongKindOfToolChangesNothing) {
  enter();
  const looks::Print ownHair = on("hair_1");
  // Each wrong rub is long enough to apply a pick, so it is the mismatch of tool and item that
  // keeps the hair as it was.
  pick(kHighlight, 2);
  rubIn(kColor);
  pick(kStyle, 6);
  rubIn(kHighlight);
  EXPECT_THAT(hair(), ElementsAre(1, 0, 0, 0));
  EXPECT_EQ(on("hair_1"), ownHair);
  for (const char* slot : {"hair_2", "tiaoran_1", "tiaoran_2"}) EXPECT_EQ(on(slot), kHidden) << slot;

  apply(kColor, 1);
  EXPECT_EQ(on("hair_1"), dyed("hairspa/style/1.png", 1));
}

TEST_F(HairSalonSceneTest, HeadwearGoesOnAtOnceAndIsKeptEvenInARunsFirstActivity) {
  enter();
  pick(kHeadwear, 2);
  EXPECT_EQ(on("headwear"), picture("hairspa/headwear/2.png"));
  EXPECT_EQ(_data.getDressDataByName("headwear"), 2);
}

TEST_F(HairSalonSceneTest, HoldingTheNextToolLeavesTheOpenPanelsPicksToTheHeadwear) {
  enter();
  pick(kHeadwear, 2);
  // Holding a tool without tapping it must not take over the open grid: index 3, the fourth item,
  // still goes to the headwear.
  hold(kNext);
  letGo();
  tap(*_screen->getAdapter()->getItems().at(3));
  wait(1);
  EXPECT_EQ(on("headwear"), picture("hairspa/headwear/4.png"));
  EXPECT_EQ(_data.getDressDataByName("headwear"), 4);
}

TEST_F(HairSalonSceneTest, AVisitKeepsTheJewelleryAndStartsFromPlainHair) {
  _data.setupDressDataMap();
  _data.setDressDataByName("earring", 2);
  _data.setHairStyle(7);
  enter();
  // This screen takes the earring's picture from the makeup folder, while the number in the record
  // stays the same.
  EXPECT_EQ(on("earring"), picture("makeup/earring/2.png"));
  EXPECT_EQ(on("necklace"), kHidden);
  EXPECT_EQ(_data.getDressDataByName("earring"), 2);
  EXPECT_EQ(_data.getHairStyle(), 1);
}

TEST_F(HairSalonSceneTest, ReopeningTheGridAtOnceCancelsItsDelayedHide) {
  enter();
  pick(kColor, 1);
  // This tap closes the colour grid, whose hide is still pending 0.35 seconds later when the mix
  // tool opens it again. The final second gives a leftover hide time to strike.
  tap(reach(kColor));
  wait(0.35f);
  tap(reach(kMix));
  wait(1);
  EXPECT_TRUE(_screen->getGrid()->isShown());
  EXPECT_EQ(_screen->getAdapter()->getType(), "mix");
}

TEST_F(HairSalonSceneTest, TheRubbingSoundEndsWithACancelledTouchAndWithTheScreen) {
  enter();
  hold(kStyle);
  EXPECT_THAT(device().getRunningLoops(), ElementsAre("sound/tool/cotton_use.mp3"));
  cancel();
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());

  wait(1);
  hold(kStyle);
  // The scene is replaced with the finger still down, so no end of touch comes to stop the loop.
  run(Scene::create());
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());
}

}  // namespace
}  // namespace velmaroth
