/*
 * Checks how buttons, scrolling views and loaded layouts answer touches, resizing and time.
 * Buttons made by the fixture write their touch phases into one shared list, which heard() returns
 * and empties, so the tests can tell a finished press from a cancelled one. The scrolling tests
 * drag over such buttons and then wait, since views go on moving after the finger has left. The
 * layout tests write small JSON files and load them through LayoutRoot.
 */
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/PageView.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// Listed before StageTest in the fixture so that it outlives the stage, whose buttons write here
// through their callbacks.
struct HasPhases {
  std::vector<TouchPhase> _phases;
};

class WidgetTest : protected HasPhases, public StageTest {
 protected:
  /// A button of 100 whose presses and releases are written down.
  Button* button(Vec2 position) {
    Button* made = Button::create(writePicture("red.png", {100, 100}, kRed));
    made->setPosition(position);
    made->setTouchCallback([this](Widget&, TouchPhase phase) {
      // Moves are left out because their number depends on how many steps a drag is given.
      if (phase != Moved) _phases.push_back(phase);
    });
    return made;
  }

  /// Three pages of 400 x 200 at the origin, with a button in the middle of each.
  PageView* pages() {
    // The pages lie side by side, so the buttons are centred at x = 200, 600 and 1000 until the
    // view scrolls.
    PageView* view = show(PageView::create());
    view->setContentSize({400, 200});
    for (int i = 0; i < 3; ++i) {
      Layout* page = Layout::create({400, 200});
      page->addChild(button({200, 100}));
      view->pushBackItem(page);
    }
    return view;
  }

  std::vector<TouchPhase> heard() { return std::exchange(_phases, {}); }
};

TEST_F(WidgetTest, OnlyAReleaseOnTheButtonEndsAPress) {
  show(button({100, 100}));
  // The button covers 50 to 150 both ways, so this is its very corner and still counts as a hit.
  tap({150, 150});
  EXPECT_THAT(heard(), ElementsAre(Began, Ended));
  drag({100, 100}, {200, 100}, 4);
  EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
}

TEST_F(WidgetTest, AButtonThatIsHiddenDisabledOrClippedAwayTakesNoTouch) {
  PageView* view = pages();
  // The second page's button lies here, but the view ends at x = 400 and clips both its picture
  // and its touches.
  tap({600, 100});
  EXPECT_THAT(pixelAt({600, 100}), looksLike(kSolidBlack));
  view->setEnabled(false);
  tap({200, 100});
  view->setEnabled(true);
  view->setVisible(false);
  tap({200, 100});
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(WidgetTest, DraggingAButtonCancelsItsPressAndTurnsThePage) {
  const PageView* view = pages();
  // Five units are still a tap, while the 80 units below become a scroll and take the press away
  // from the button.
  drag({220, 100}, {215, 100}, 2);
  EXPECT_THAT(heard(), ElementsAre(Began, Ended));
  drag({240, 100}, {160, 100}, 10);
  wait(0.5f);
  EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_FLOAT_EQ(view->getOffset(), 400);

  // One swipe leads back to the first page; the second, begun without a wait, must not pull the
  // view past its start.
  for (int swipe = 0; swipe < 2; ++swipe) drag({20, 100}, {120, 100}, 10);
  wait(0.5f);
  EXPECT_FLOAT_EQ(view->getOffset(), 0);
}

TEST_F(WidgetTest, AViewStillScrollsAfterAViewInsideItHasTakenADrag) {
  ScrollView* outer = show(ScrollView::create());
  outer->setContentSize({400, 400});
  outer->setInnerSize({2000, 400});
  // Holds the view while it has no parent, between its removal and its new place.
  const RefPtr<PageView> inner = pages();
  inner->removeFromParent();
  outer->getInnerContainer()->addChild(inner);
  drag({240, 100}, {160, 100}, 10);
  wait(0.5f);
  EXPECT_EQ(inner->getCurrentPageIndex(), 1);
  EXPECT_EQ(outer->getOffset(), 0);
  // This is above the inner view, which is 200 high, so the outer one must take the drag. It may
  // glide beyond the 100 units dragged.
  drag({300, 300}, {200, 300}, 10);
  EXPECT_GE(outer->getOffset(), 100);
}

TEST_F(WidgetTest, AThrownViewGlidesOnAndARestedOneStays) {
  ScrollView* view = show(ScrollView::create());
  view->setDirection(ScrollView::Direction::Vertical);
  view->setContentSize({200, 400});
  view->setInnerSize({200, 2000});
  down({100, 100});
  move({100, 150});
  // Resting the finger lets the speed of the move die away, so the release adds nothing to the
  // offset of 50. The later drag alone would reach 150, and the rest up to 250 must come from
  // gliding.
  wait(0.3f);
  up({100, 150});
  wait(1);
  EXPECT_FLOAT_EQ(view->getOffset(), 50);
  drag({100, 100}, {100, 200}, 10);
  wait(1);
  EXPECT_GT(view->getOffset(), 250);
}

TEST_F(WidgetTest, ALayoutFollowsItsPinsAndAnimatesFromThere) {
  LayoutRoot* root = show(LayoutRoot::create(writeAsset("a.csb", R"({"children": [
      {"name": "corner", "position": [600, 900], "pin": ["right", "top"]},
      {"name": "middle", "position": [320, 480]},
      {"type": "layout", "name": "bar", "size": [640, 100], "stretch": "width", "pin": ["bottom"],
       "children": [{"type": "image", "name": "end", "position": [630, 50], "pin": ["right"]}]}],
    "animations": [{"name": "in", "seconds": 1, "tracks": [
      {"target": "bar", "property": "y", "keys": [[0, -100, "linear"], [1, 0]]}]}],
    "initial": ["in"]})")));
  root->findByName<Widget>("end")->setMargin({.right = 5});
  root->fitTo({720, 1060});
  const auto placeOf = [root](const char* name) { return root->findByName(name)->convertToWorldSpace({}); };
  // Fitting adds 80 to the width and 100 to the height of 640 x 960. A pinned side takes the whole
  // gain, an unpinned node half of it: 320 + 40 and 480 + 50.
  EXPECT_THAT(placeOf("corner"), isNear({680, 1000}));
  EXPECT_THAT(placeOf("middle"), isNear({360, 530}));
  // The bar is now 720 wide, and "end" keeps its gap of 10 plus the margin of 5: 705. The initial
  // animation holds the bar at y = -100, hence 50 - 100.
  EXPECT_THAT(placeOf("end"), isNear({705, -50}));

  int ends = 0;
  root->getTimeline().setLastFrameCallback([&] { ++ends; });
  root->getTimeline().play("in");
  wait(0.5f);
  EXPECT_THAT(placeOf("end"), isNear({705, 0}));
  wait(1);
  EXPECT_THAT(placeOf("end"), isNear({705, 50}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(root->getTimeline().isPlaying());
}

TEST_F(WidgetTest, ALayoutNamesEveryPictureThatItsNodesShowOnce) {
  for (const char* picture : {"a.png", "b.png", "c.png", "d.png", "e.png"}) writePicture(picture, {2, 2}, kRed);
  const std::string layout = writeAsset("pictures.csb", R"({"children": [
      {"type": "sprite", "image": "a.png"},
      {"type": "layout", "children": [{"type": "button", "image": "b.png", "pressed": "c.png"},
                                      {"type": "checkbox", "image": "d.png", "selected": "e.png"}]},
      {"type": "image", "image": "a.png"}, {"type": "sprite"}]})");
  // Two nodes share a.png, which must be listed once, and the last sprite names no picture at all.
  const std::vector<std::string> pictures = LayoutRoot::getPictures(layout);
  EXPECT_THAT(pictures, ElementsAre("a.png", "b.png", "c.png", "d.png", "e.png"));
  ASSERT_NE(show(LayoutRoot::create(layout)), nullptr);
  // What survives this is held by the layout on show, so the list names no picture that goes
  // unused.
  TextureCache::getInstance().removeUnusedTextures();
  for (const std::string& picture : pictures) {
    EXPECT_NE(TextureCache::getInstance().getTextureForKey(picture), nullptr) << picture << " is not shown";
  }
  EXPECT_THAT(LayoutRoot::getPictures("absent.csb"), IsEmpty());
}

}  // namespace
}  // namespace velmaroth
