/*
 * Works on the front and the back of the card by opening tabs, picking items and dragging what
 * they place, then checks the card by visibility, texture and pixel. The fixture opens the step
 * and finds panel, letter and paper by class and position among their parent's children, so a
 * change in that order breaks the helpers. A pick goes to the grid of the tab that is open, so
 * openTab() has to come before pick().
 */
#include "Classes/scene/Letter/LetterBackLayer.h"
#include "Classes/scene/Letter/LetterFrontLayer.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Drags are given relative to kCard; kOffCard is where a dropped heart half is lost.
constexpr Vec2 kCard{250, 520};
constexpr Vec2 kOffCard{250, 250};

// Looks at direct children only and keeps their order, on which callers rely when they take at(0)
// or back().
template <class T>
std::vector<T*> childrenOf(const Node& parent) {
  std::vector<T*> found;
  for (const auto& child : parent.getChildren()) {
    if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
  }
  return found;
}

template <class Step>
class CardStepTest : public GameTest {
 protected:
  // The initializer of _step runs before this body, so the step is already open during the wait.
  CardStepTest() { wait(0.5f); }

  void openTab(const std::string& name) {
    tap(view(name));
    wait(0.9f);
  }
  /// Scrolls the item into the panel and taps it.
  void pick(std::size_t number) {
    const Node& item = *_step.getAdapter()->getItems().at(number - 1);
    // Items are reckoned at 130 each: item 3 asks for 2 * 130 = 260. The grid's range caps it, so
    // the last items do not ask for more than the grid can scroll.
    grid().scrollTo(std::min(grid().getRange(), static_cast<float>(number - 1) * 130), 0);
    tap(item);
  }
  GridView& grid() { return *childrenOf<GridView>(*childrenOf<Sprite>(*_step.getUILayer()).at(0)).at(0); }

  Letter& letter() { return *childrenOf<Letter>(*_step.getContentLayer()).at(0); }
  Sprite& paper() { return *childrenOf<Sprite>(letter()).at(0); }
  Sprite& part(Letter::Part tag) { return dynamic_cast<Sprite&>(*paper().getChildByTag(tag)); }
  std::vector<NailDecoSprite*> stickers() { return childrenOf<NailDecoSprite>(letter()); }
  static bool shows(const Sprite& sprite, const std::string& picture) {
    return sprite.isShown() && sprite.getTexture() == TextureCache::getInstance().addImage("content/card/" + picture);
  }

  Step& _step = open<Step>();
};

class CardFrontTest : public CardStepTest<LetterFrontLayer> {
 protected:
  // Runs from x 10 to x 465 at height 520, and so crosses both points that the paint test reads, x
  // 50 in the margin and x 250 on the card.
  void stroke() { drag(kCard - Vec2{240, 0}, kCard + Vec2{215, 0}, 10); }
  Armature& hand() { return *childrenOf<Armature>(_step).at(0); }
  // Found as the last child but one of the paper, so a child added after it would make this return
  // another node.
  Node& heartGuide() { return *paper().getChildren().at(paper().getChildren().size() - 2); }
};

using CardBackTest = CardStepTest<LetterBackLayer>;

TEST_F(CardFrontTest, ReportsOnceWhenEveryTabHasBeenTried) {
  int reports = 0;
  _step.setFinshStepDelegate([&](Ref*, LetterStepType type) { reports += type == LetterStepType::Front; });
  // Seven clicks, but only five of the six tabs, as heart1 comes three times. A count of clicks
  // instead of tabs would report too early.
  for (const char* tab : {"heart1", "heart1", "heart1", "lace", "shaden", "heart2", "tag"}) openTab(tab);
  EXPECT_EQ(reports, 0);
  openTab("pattern");
  EXPECT_EQ(reports, 1);
  openTab("lace");
  EXPECT_EQ(reports, 1);
}

TEST_F(CardFrontTest, APanelReopenedAtOnceKeepsItsItems) {
  openTab("lace");
  // The second tap closes the panel again and nothing waits for it, so the next tab opens while
  // the old panel is still going. Picking from it then shows that the late closing did not take
  // the new items along.
  tap(view("lace"));
  EXPECT_FALSE(view<CheckBox>("lace").isSelected());
  openTab("shaden");
  pick(2);
  EXPECT_TRUE(shows(part(Letter::Shade), "shaden/2.png"));
  EXPECT_FALSE(part(Letter::Lace).isVisible());
}

TEST_F(CardFrontTest, TheBarFoldsAwayAndThePanelWaitsWhileItMoves) {
  tap(view("out"));
  wait(0.4f);
  EXPECT_LT(view("lace").getWorldBox().maxY(), 0);
  tap(view("out"));
  // After 0.25 seconds the bar is still on its way back. A tab touched now is selected, but its
  // panel is not shown, even after the wait in openTab().
  wait(0.25f);
  openTab("lace");
  EXPECT_TRUE(view<CheckBox>("lace").isSelected());
  EXPECT_FALSE(grid().isShown());
}

TEST_F(CardFrontTest, PaintStaysInsideTheShapeAndCanBeWiped) {
  const Vec2 margin = kCard - Vec2{200, 0};
  // Both points are read before any paint, as the reference for blank in the checks below.
  const Color4B blank = pixelAt(kCard);
  const Color4B blankMargin = pixelAt(margin);
  openTab("pattern");
  stroke();
  EXPECT_EQ(pixelAt(kCard), blank) << "nothing has been picked yet";

  pick(13);
  // The first pick on this tab brings the hinting hand, which is still visible 2.3 seconds later,
  // so the stroke waits longer than that.
  wait(2.6f);
  stroke();
  EXPECT_THAT(pixelAt(kCard), looksLike({7, 178, 16, 255}));
  EXPECT_EQ(pixelAt(margin), blankMargin);
  pick(14);
  stroke();
  // The new colour has to cover the old one: the pixel is neither the first colour, within a
  // tolerance of 30, nor blank.
  EXPECT_THAT(pixelAt(kCard), Not(looksLike({7, 178, 16, 255}, 30)));
  EXPECT_NE(pixelAt(kCard), blank);

  pick(1);
  EXPECT_EQ(pixelAt(kCard), blank);
  openTab("lace");
  pick(1);
  stroke();
  EXPECT_EQ(pixelAt(kCard), blank) << "any other pick puts the pen down";
}

TEST_F(CardFrontTest, TheHandHintsOnceForEachKindOfPick) {
  for (const char* tab : {"pattern", "heart1", "heart2"}) {
    openTab(tab);
    pick(2);
    wait(2.3f);
    // The first pick on each tab brings the hand, the second does not. It comes again on the next
    // tab because every kind of pick is hinted separately.
    EXPECT_TRUE(hand().isVisible()) << tab;
    wait(0.3f);
    pick(3);
    frame();
    EXPECT_FALSE(hand().isVisible()) << tab;
  }
}

TEST_F(CardFrontTest, AHeartHalfJoinsTheCardOnlyOnItsOwnSideAndAsLastPicked) {
  openTab("heart1");
  pick(2);
  // A second pick replaces the loose half of the first, so one sticker is left and item 3 is the
  // one that joins.
  pick(3);
  ASSERT_THAT(stickers(), SizeIs(1));
  // Ends 60 to the right of kCard, the wrong side for a left half, which therefore stays loose.
  // The next drag ends 50 to the left and joins it.
  drag(kCard + Vec2{-112, 20}, kCard + Vec2{60, 20}, 5);
  ASSERT_THAT(stickers(), SizeIs(1));
  EXPECT_FALSE(part(Letter::LeftHeart).isVisible());

  drag(kCard + Vec2{60, 20}, kCard + Vec2{-50, 20}, 5);
  wait(0.4f);
  EXPECT_THAT(stickers(), IsEmpty());
  EXPECT_TRUE(shows(part(Letter::LeftHeart), "heart1/3.png"));
  EXPECT_EQ(part(Letter::LeftHeart).getScale(), 1);
  EXPECT_THAT(sounds(), Contains("sound/tool/letter/com.m4a"));

  pick(1);
  wait(0.6f);
  EXPECT_FALSE(part(Letter::LeftHeart).isVisible()) << "it makes room for the new half";
}

TEST_F(CardFrontTest, AHalfDroppedWhileTheOldOneStillShrinksStays) {
  openTab("heart2");
  // In the second round the drop follows the pick at once, while item 1 is still shrinking away to
  // make room. The end of that shrinking must not hide or scale the half that has just joined; the
  // wait of 0.6 seconds lets it finish.
  for (const std::size_t item : {1, 2}) {
    pick(item);
    drag(kCard + Vec2{112, 20}, kCard + Vec2{50, 20}, 2);
    wait(0.6f);
  }
  EXPECT_TRUE(shows(part(Letter::RightHeart), "heart2/2.png"));
  EXPECT_EQ(part(Letter::RightHeart).getScale(), 1);
}

TEST_F(CardFrontTest, AHalfDroppedOffTheCardGoesAndCanBePickedAgain) {
  openTab("heart2");
  pick(1);
  drag(kCard + Vec2{112, 20}, kOffCard, 5);
  EXPECT_THAT(stickers(), IsEmpty());
  pick(1);
  EXPECT_THAT(stickers(), SizeIs(1));
}

TEST_F(CardFrontTest, OneTabClickStopsTheHeartGuideHoweverOftenItWasStarted) {
  openTab("heart1");
  for (const std::size_t item : {1, 2, 3}) pick(item);
  EXPECT_TRUE(heartGuide().isVisible());
  // Three picks must not stack three actions, or stopping one would leave the others running.
  EXPECT_EQ(heartGuide().getNumberOfRunningActions(), 1);
  openTab("lace");
  EXPECT_FALSE(heartGuide().isVisible());
  EXPECT_EQ(heartGuide().getNumberOfRunningActions(), 0);
}

TEST_F(CardFrontTest, AStickerWithoutAPicturePlacesNothing) {
  for (const char* tab : {"tag", "heart1"}) {
    openTab(tab);
    // Called directly, because a tap can only reach items that the grid holds. The one child left
    // in the letter is its paper.
    _step.itemClick(grid(), 99);
    EXPECT_THAT(letter().getChildren(), SizeIs(1)) << tab;
    EXPECT_THAT(_step.getContentLayer()->getChildren(), SizeIs(1)) << "no sparkle";
  }
  EXPECT_FALSE(heartGuide().isVisible());
}

TEST_F(CardBackTest, TheLipsTabTurnsTheCardAndTheOthersTurnItBack) {
  openTab("lip");
  EXPECT_TRUE(shows(paper(), "2.png"));
  EXPECT_FALSE(part(Letter::Lip).isVisible());
  EXPECT_FALSE(part(Letter::Sheet).isVisible());
  openTab("stamp");
  EXPECT_TRUE(shows(paper(), "1.png"));
  EXPECT_FALSE(part(Letter::Stamp).isVisible());
  // A stamp and two seals are placed so that turning the card has something to hide and to bring
  // back.
  pick(3);
  openTab("seal");
  pick(1);
  pick(2);

  openTab("lip");
  // No print has been picked, yet number 1 shows on this second visit, unlike on the first.
  EXPECT_TRUE(shows(part(Letter::Lip), "lip/1.png"));
  EXPECT_FALSE(part(Letter::Stamp).isVisible());
  EXPECT_EQ(std::ranges::count_if(stickers(), &Node::isVisible), 0);
  // Drags at the place of a seal that is hidden now; the count of 2 at the end shows that it was
  // not taken hold of.
  drag(stickers().back()->getWorldBox().centre(), kOffCard, 5);

  openTab("seal");
  EXPECT_FALSE(part(Letter::Lip).isVisible());
  EXPECT_TRUE(part(Letter::Sheet).isVisible());
  EXPECT_TRUE(shows(part(Letter::Stamp), "stamp/3.png"));
  EXPECT_EQ(std::ranges::count_if(stickers(), &Node::isVisible), 2) << "a hidden seal cannot be dragged away";
}

TEST_F(CardBackTest, ALipPrintPulsesAndIsKeptForTheMailbox) {
  openTab("lip");
  pick(2);
  wait(0.6f);
  EXPECT_TRUE(shows(part(Letter::Lip), "lip/2.png"));
  // The print is at about 1.5 times its size after 0.6 seconds and back at exactly 1 after 1.3.
  EXPECT_NEAR(part(Letter::Lip).getScale(), 1.5f, 0.05f);
  wait(0.7f);
  EXPECT_EQ(part(Letter::Lip).getScale(), 1);
  EXPECT_EQ(GameData::getInstance()->getLetterLip(), 2);
}

TEST_F(CardBackTest, ASealOrLipPrintWithoutAPicturePlacesNothing) {
  for (const char* tab : {"seal", "lip"}) {
    openTab(tab);
    _step.itemClick(grid(), 99);
  }
  EXPECT_THAT(stickers(), IsEmpty());
  EXPECT_FALSE(part(Letter::Lip).isVisible());
  // The stored print stays at 1 and does not become 99, so the mailbox is not told of a print
  // without a picture.
  EXPECT_EQ(GameData::getInstance()->getLetterLip(), 1);
}

}  // namespace
}  // namespace velmaroth
