/*
 * Checks the scrolling parts: a pager that turns by swipes, a scroll view that damps the finger,
 * and an icon bar that tours its list before it can be used. Each test puts the part on the stage,
 * drives it with touches or calls, and reads offsets, callbacks and pixels. The pager's calls
 * count pages and items from 1, while its current index and its item callback count from 0. Layout
 * and glides take effect as pictures are drawn or time passes, so a test draws or waits before it
 * reads a position.
 */
#include "Classes/GameData.h"
#include "Classes/sprites/ItemBarH.h"
#include "Classes/sprites/PageViewer.h"
#include "Classes/sprites/ScrollViewEx.h"
#include "engine/ui/Button.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three pages along the bottom of the screen, the first with one item and the second with two.
class PageViewerTest : public StageTest {
 protected:
  PageViewerTest() {
    writePicture("item.png", {100, 100}, kGreen);
    // The two items for page 2 share it, and a page number far past the end, 9, adds just one more
    // page, the third.
    for (const int page : {0, 2, 2, 9}) _viewer.addItem(Button::create("item.png"), page);
    _viewer.pageTurnCallback = [this](int page) { _turns.push_back(page); };
    draw();
  }

  static void draw() { Director::getInstance().draw(); }
  float xOfPage(std::size_t index) const { return _viewer.getPages()[index]->getPosition().x; }
  void swipe(float dx) {
    drag({320, 150}, {320 + dx, 150}, 2);
    wait(0.25f);
  }

  PageViewer& _viewer = *show(PageViewer::create(200), Vec2{320, 100});
  std::vector<int> _turns;
};

TEST_F(PageViewerTest, ItemsShareTheirPagesWidth) {
  ASSERT_EQ(_viewer.getPageCount(), 3);
  EXPECT_THAT(_viewer.getItem(1, 1)->getPosition(), isNear({320, 0}));
  // Items sit in the middle of equal shares of the 640 points: a single one at 320, two at 160 and
  // 480. Page index 2 starts at 2 * 640 = 1280.
  EXPECT_THAT(_viewer.getItem(2, 2)->getPosition(), isNear({480, 0}));
  EXPECT_EQ(xOfPage(2), 1280);
  // Pages and items start at 1, so page 0 and item 0 miss just as numbers past the end do, and a
  // miss gives null.
  for (const auto& [page, item] : {std::pair{0, 1}, {4, 1}, {2, 0}, {2, 3}})
    EXPECT_EQ(_viewer.getItem(page, item), nullptr);

  // Neither the order of drawing nor a page's own decoration counts among its items.
  auto items = _viewer.getPageItems(2);
  items[0]->setLocalZOrder(5);
  // The negative order is what sets this child apart as decoration.
  _viewer.getPages()[1]->addChild(Node::create(), -1);
  EXPECT_EQ(_viewer.getPageItems(2), items);

  // The list goes in with two entries, so an empty result shows that loading replaces what was
  // there instead of adding to it.
  PageViewer::loadItemConfig(writeAsset("items.plist", "<plist><array><array/></array></plist>"), items);
  EXPECT_THAT(items, IsEmpty());
}

TEST_F(PageViewerTest, ASwipeOfATenthTurnsThePageAndTheEndsSpringBack) {
  // A tenth of the 640 points is 64, so -60 springs back and -64 turns. The swipe of 200 on the
  // first page and the second -300 on the last one go nowhere.
  for (const auto& [dx, page] : {std::pair{-60.f, 0}, {200, 0}, {-64, 1}, {-300, 2}, {-300, 2}, {64, 1}}) {
    swipe(dx);
    EXPECT_EQ(_viewer.getCurPageIndex(), page) << dx;
    EXPECT_NEAR(xOfPage(page), 0, 0.01) << dx;
  }
  // Three turns were made, reported as page numbers from 1. Swipes that spring back report
  // nothing.
  EXPECT_THAT(_turns, ElementsAre(2, 3, 2));

  _viewer.setPage(1);
  draw();
  down({10, 150});
  move({600, 150});
  // The finger went 590 points to the right, but past the first page the pull stops at half a
  // page.
  EXPECT_EQ(xOfPage(0), 320);
}

TEST_F(PageViewerTest, ASinglePageAndAHiddenViewDoNotMove) {
  PageViewer* single = show(PageViewer::create(200), Vec2{320, 500});
  single->addItem(Node::create());
  down({320, 550});
  move({100, 550});
  // With nowhere to turn, the page does not even follow the finger, unlike the ends of a longer
  // pager.
  EXPECT_EQ(single->getPages()[0]->getPosition().x, 0);
  _viewer.setVisible(false);
  swipe(-200);
  EXPECT_EQ(_viewer.getCurPageIndex(), 0);
}

TEST_F(PageViewerTest, APressedItemDimsAndIsReportedUnlessTheFingerDartsOff) {
  std::vector<std::pair<int, int>> picks;
  _viewer.itemCallback = [&picks](Node&, int page, int item) { picks.emplace_back(page, item); };
  swipe(-200);
  const Node& item = *_viewer.getItem(2, 2);
  down({480, 50});
  EXPECT_EQ(item.getOpacity(), 127);
  up({480, 50});
  // Both drags cover 100 points, first in ten moves of 10 and then in five moves of 20. Just the
  // slower one adds a pick.
  drag({480, 50}, {380, 50}, 10);
  EXPECT_THAT(picks, ElementsAre(std::pair{1, 1}, std::pair{1, 1}));
  drag({480, 50}, {380, 50}, 5);
  EXPECT_EQ(picks.size(), 2U);
  EXPECT_EQ(item.getOpacity(), kOpaque);
  EXPECT_EQ(_viewer.getCurPageIndex(), 2);
}

TEST_F(PageViewerTest, ATimedScrollArrivesOnTimeAndLightsItsDot) {
  writePicture("dot.png", {20, 20}, kBlue);
  writePicture("lit.png", {20, 20}, kRed);
  // A call with either picture missing logs it and changes nothing: after the third call the dots
  // of the second are still there, the first of them lit.
  _viewer.setIndicate("dot.png", "no lit dot.png");
  _viewer.setIndicate("dot.png", "lit.png");
  _viewer.setIndicate("no dot.png", "lit.png");
  EXPECT_TRUE(hasLogged("not found img:no lit dot.png") && hasLogged("not found img:no dot.png"));
  EXPECT_THAT(pixelAt({280, 10}), looksLike(kRed)) << "the dots are in place before any new layout";
  // A fourth page shifts the dots, which stay centred on 320 and 40 apart: three stood at 280, 320
  // and 360, four stand at 260, 300, 340 and 380.
  _viewer.addItem(Node::create());
  EXPECT_EQ(_viewer.getChildren().size(), 8U);

  std::vector<int> arrivals;
  const auto arrived = [&arrivals](int page) { arrivals.push_back(page); };
  // There is no page 5, and this call never reports an arrival.
  _viewer.scrollToPage(5, 1, arrived);
  _viewer.scrollToPage(3, 1, arrived);
  wait(0.5f);
  // Page 3 travels from 1280 to 0 in one second, so it is near 640 halfway. The lit dot changes on
  // arrival, not on the way.
  EXPECT_NEAR(xOfPage(2), 640, 25);
  EXPECT_THAT(pixelAt({260, 10}), looksLike(kRed));
  EXPECT_THAT(arrivals, IsEmpty());
  wait(0.55f);
  EXPECT_NEAR(xOfPage(2), 0, 0.01);
  EXPECT_THAT(pixelAt({260, 10}), looksLike(kBlue));
  EXPECT_THAT(pixelAt({340, 10}), looksLike(kRed));

  // With a time of 0 the page, its dot and the callback are due within the call, so nothing is
  // waited for.
  _viewer.scrollToPage(4, 0, arrived);
  EXPECT_THAT(pixelAt({380, 10}), looksLike(kRed));
  EXPECT_THAT(arrivals, ElementsAre(3, 4));
}

TEST_F(PageViewerTest, APageSetDuringAGlideStaysInPlace) {
  _viewer.scrollToPage(2, false);
  wait(0.05f);
  _viewer.setPage(2);
  draw();
  // Leaves time for what remained of the glide, which must not move the page from the place
  // setPage gave it.
  wait(0.3f);
  EXPECT_EQ(xOfPage(1), 0);
}

using ScrollViewExTest = StageTest;

TEST_F(ScrollViewExTest, FollowsAtHalfSpeedAndAtAnEighthPastASide) {
  using enum ScrollView::Direction;
  // A step of 40 counts as 20 at half speed. Horizontally that already lies past the side, so the
  // next 40 adds an eighth, 5, and gives -25. Vertically there is still room, so the second step
  // adds 20 and gives -40.
  for (const auto& [direction, step, offset] :
       {std::tuple{Horizontal, Vec2{40, 0}, -25.f}, {Vertical, {0, -40}, -40}}) {
    ScrollViewEx* view = show(ScrollViewEx::create());
    view->setDirection(direction);
    view->setContentSize({400, 400});
    view->setInnerSize({900, 900});
    view->setBounceEnabled(true);
    const Vec2 start{200, 200};
    down(start);
    move(start + step);
    EXPECT_EQ(view->getOffset(), -20);
    move(start + step * 2);
    EXPECT_EQ(view->getOffset(), offset);
    EXPECT_EQ(view->getMoveHistory().front().delta, step / 2);
    for (int moves = 3; moves <= 7; ++moves) move(start + step * static_cast<float>(moves));
    // Seven moves were made, but the history keeps no more than six.
    EXPECT_EQ(view->getMoveHistory().size(), 6U);
    cancel();
  }
}

/// Eight icons of 100 points in a list of 400, which runs from x 100 to 500.
class ItemBarTest : public StageTest {
 protected:
  ItemBarTest() {
    for (int number = 1; number <= 8; ++number)
      writePicture(format("content/dress/hat/icon/%d.png", number), {90, 90}, kGreen);
    writePicture("content/ui/item_border.png", {20, 20}, kRed);
    // The tool name and the function name together lead to the icon folder, so both are set before
    // the bar is displayed.
    GameData::getInstance()->setToolName("hat");
    _bar->setFuncName("dress");
    _bar->setContentSize({400, 100});
    _bar->setIconSize({100, 100});
    _bar->setPosition({300, 0});
  }

  // Kept out of the constructor so that a test can first set the direction, background or slide
  // points.
  void display() {
    _bar->displayUI();
    show(_bar.get());
  }

  RefPtr<ItemBarH> _bar = make<ItemBarH>();
};

TEST_F(ItemBarTest, ToursItsIconsAndThenMarksTheOneThatIsTapped) {
  std::vector<int> picks;
  _bar->itemCallBack = [&picks](int index, bool) { picks.push_back(index); };
  display();
  wait(0.35f);
  // Eight icons of 100 with seven gaps of 10 are 870 long. Less the 400 in view that leaves 470 to
  // scroll, and the tour is about halfway. Touches stay off until it ends.
  EXPECT_NEAR(_bar->listView->getOffset(), 470 / 2.f, 25);
  EXPECT_FALSE(_bar->listView->isTouchEnabled());
  wait(0.4f);
  EXPECT_TRUE(_bar->listView->isTouchEnabled());

  // Icon 1 covers x 100 to 200 and icon 2, after the gap, 210 to 310. Tapping the marked icon
  // again still reports it.
  for (const float x : {150, 260, 260}) tap({x, 50});
  EXPECT_THAT(picks, ElementsAre(1, 2, 2));
  EXPECT_EQ(_bar->selectedItem->getParent(), _bar->getItemWidget(2));
  EXPECT_THAT(pixelAt({150, 50}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({260, 50}), looksLike(kRed));

  // This tool has no icons. changeItem(0) keeps the old ones in place, while changeItem(2) reads
  // the folder again and ends up empty.
  GameData::getInstance()->setToolName("nothing");
  _bar->changeItem(0);
  EXPECT_NE(_bar->getItemWidget(8), nullptr);
  EXPECT_EQ(_bar->getItemWidget(9), nullptr);
  _bar->changeItem(2);
  EXPECT_EQ(_bar->getItemWidget(1), nullptr);
  GameData::getInstance()->setToolName("hat");
  _bar->refershItemBar(nullptr);
  EXPECT_NE(_bar->getItemWidget(1), nullptr);
}

TEST_F(ItemBarTest, SlidesInAndOutAndStillScrollsWhenThatCutsItsTourShort) {
  _bar->setInPoint({300, 200});
  _bar->setOutPoint({300, -200});
  display();
  // The tour is still running and touches are off. The drag below scrolls only if cutting the tour
  // short turns them on again.
  wait(0.1f);
  _bar->itemBarShow(true);
  wait(0.7f);
  EXPECT_EQ(_bar->getPosition(), (Vec2{300, 200}));
  drag({400, 250}, {200, 250}, 4);
  EXPECT_GT(_bar->listView->getOffset(), 100);
  _bar->viewOut();
  wait(0.35f);
  EXPECT_THAT(_bar->getPosition(), isNear({300, -200}));
}

TEST_F(ItemBarTest, AVerticalBarStartsAtItsBottomAndNeedsNoDownButton) {
  EXPECT_TRUE(_bar->getIsShowIconBg() && _bar->getIsRunAnimation() && _bar->getUIDir() == "common");
  // These have no say in the layout.
  _bar->setUIDir("elsewhere");
  _bar->setListViewPoint({50, 50});
  _bar->setIsShowIconBg(false);
  _bar->setIsRunAnimation(false);
  _bar->updateOptState();

  _bar->setIsVerticalBar(true);
  _bar->setBgName(writePicture("back.png", {400, 100}, kBlue));
  display();
  wait(1);
  // The last icon lies at the bottom of the bar, so finding it at y 0 means that the list opened
  // at its lower end.
  EXPECT_THAT(_bar->getItemWidget(8)->getWorldBox().origin, isNear({100, 0}));
  EXPECT_THAT(pixelAt({600, 50}), looksLike(kBlue));

  // No down button exists yet, so this call must cope with a null one. The same call is then
  // repeated with a button to hide.
  _bar->setShowBtnDown(false);
  _bar->downButton = Node::create();
  _bar->setShowBtnDown(false);
  EXPECT_FALSE(_bar->downButton->isVisible());
}

}  // namespace
}  // namespace velmaroth
