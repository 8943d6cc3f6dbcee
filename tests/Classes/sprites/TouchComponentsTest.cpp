/*
 * Touches the sprite, icon, armature, button and layer components and compares the events that
 * they report, as numbers, with the expected order. The numbers belong to each component: a
 * cancelled touch is 7 for CGSprite, 6 for CGArmature and ShapButtonE, 5 for MoveIconSprite and 3
 * for TouchLayer. The fixture lays a clear layer behind everything to count the touches that get
 * through, and records touch events and rect events apart. Reading a record also empties it, so
 * each check covers what happened since the one before.
 */
#include "Classes/sprites/CGArmature.h"
#include "Classes/sprites/CGSprite.h"
#include "Classes/sprites/FindPosSprite.h"
#include "Classes/sprites/MaskTouchLayer.h"
#include "Classes/sprites/MoveIconSprite.h"
#include "Classes/sprites/ShapButtonE.h"
#include "Classes/sprites/TouchLayer.h"
#include "tests/Classes/SmallArmature.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchComponentsTest : public ArmatureTest {
 protected:
  // Shown first, so that it lies behind the components that the tests add later. A touch that a
  // component keeps does not reach it.
  TouchComponentsTest() {
    show(MaskTouchLayer::create(kClear))->touchEventCallback = [this] { ++_touchesBehind; };
  }

  // A finger that is still down must not be reported to a record that has gone.
  void TearDown() override { cancel(); }

  /// Shows the component at (200, 200), and records its touch events.
  template <class T>
  T& watch(T* component) {
    // The recorder is in place before the component is shown, so nothing that it reports is lost.
    component->touchEventCallback = _events.recorder();
    return *show(component, Vec2{200, 200});
  }

  /// Each event is recorded as its number, a colon and the rect's id.
  void watchRects(ResponseRectSprite& sprite) {
    sprite.rectEventCallback = [this](auto&, int id, auto event) {
      _rectEvents += format("%s%d:%d", _rectEvents.empty() ? "" : " ", static_cast<int>(event), id);
    };
  }
  // Hands over the text and leaves it empty in one step, ready for the next check.
  std::string takeRectEvents() { return std::exchange(_rectEvents, {}); }

  /// Its top left quarter has that alpha, the top right one more, and the bottom is solid on the left only.
  std::string writeFaintPicture(std::uint8_t alpha) {
    // One more than the given alpha, to probe the exact limit at which a pixel starts to count. An
    // alpha of 255 would wrap round to 0.
    const Color4B visible{0, 0, 0, static_cast<std::uint8_t>(alpha + 1)};
    return writePicture("faint.png", {100, 100}, {{{0, 0, 0, alpha}, visible}, {kRed, kClear}});
  }

  EventRecord _events;
  std::string _rectEvents;
  int _touchesBehind = 0;
};

TEST_F(TouchComponentsTest, ASpriteTellsTapsHoldsDragsAndCancelsApart) {
  CGSprite& sprite = watch(CGSprite::create("red.png"));
  struct Case {
    float held;
    Vec2 travel;
    bool cancelled;
    std::vector<int> events;
  };
  // Event 1 is the click. A travel of (3, 4), which is 5 long, still clicks, while 6 does not; nor
  // does a hold of 0.25 s. A hold of 0.45 s adds event 2, and a cancelled touch gives 7 but still
  // clicks.
  const Case cases[] = {
      {0, {}, false, {0, 4, 5, 1}},  {0, {3, 4}, false, {0, 3, 4, 5, 1}}, {0, {6, 0}, false, {0, 3, 4, 5}},
      {0.25f, {}, false, {0, 4, 5}}, {0.45f, {}, false, {0, 2, 4, 5}},    {0, {}, true, {0, 7, 1}},
  };
  for (const Case& touch : cases) {
    // Read anew for each case, since the cases before have dragged the sprite along.
    const Vec2 start = sprite.getPosition();
    down(start);
    wait(touch.held);
    move(start + touch.travel);
    touch.cancelled ? cancel() : up(start + touch.travel);
    // Gives events that come after the release time to arrive, so that they are not counted in the
    // next case.
    wait(0.5f);
    EXPECT_EQ(_events.take(), touch.events);
    EXPECT_THAT(sprite.getPosition(), isNear(start + touch.travel));
  }
  EXPECT_EQ(_touchesBehind, 0);

  // The sprite now stays while the finger leaves it, so the release falls outside: 6 comes in
  // place of 5, and the click still follows.
  sprite.setDragAble(false);
  drag({200, 200}, {500, 500}, 1);
  wait(0.5f);
  EXPECT_THAT(_events.take(), ElementsAre(0, 3, 4, 6, 1));

  // With its events off, or hidden, the sprite must let the touch through to the layer behind.
  sprite.setEventAble(false);
  tap({200, 200});
  sprite.setEventAble(true);
  sprite.setVisible(false);
  tap({200, 200});
  EXPECT_EQ(_touchesBehind, 2);
  EXPECT_EQ(CGSprite::create("no such picture.png"), nullptr);
}

TEST_F(TouchComponentsTest, ASpriteHeldByItsDragPointTrailsTheFinger) {
  CGSprite& sprite = watch(CGSprite::create("red.png"));
  sprite.setDragPoint({0, 1});
  sprite.setData("hat");
  sprite.setOriginPos(sprite.getPosition());
  down({210, 210});
  // The drag point {0, 1} is the top left corner. Put under the finger at (210, 210), it sets the
  // middle of a 100 x 100 sprite 50 right and 50 down, at (260, 160).
  EXPECT_THAT(sprite.getPosition(), isNear({260, 160}));
  move({300, 300});
  // The sprite is placed by the finger's point before this one: (300, 300) gives (350, 250), one
  // move behind.
  move({400, 400});
  EXPECT_THAT(sprite.getPosition(), isNear({350, 250}));
  EXPECT_EQ(sprite.getData(), "hat");
  EXPECT_EQ(sprite.getOriginPos(), (Vec2{200, 200}));
}

TEST_F(TouchComponentsTest, APixelTestedSpriteTakesOnlyWhatShowsAndNeverClicks) {
  CGSprite& sprite = watch(CGSprite::create("white.png"));
  sprite.setTextureAndImage(writeFaintPicture(15));
  // This point is clear in the new picture but solid in the old one, whose pixels are still in
  // use.
  EXPECT_TRUE(sprite.isTouchInImage({75, 25})) << "the pixels stay until the sprite is pixel-able";
  sprite.setPixelAble(true);
  sprite.setTextureAndImage("faint.png");
  // The first tap meets alpha 15 and the second a clear pixel, so both go through to the layer
  // behind. The third meets alpha 16 and is taken, without the click that a plain sprite would
  // add.
  tap({175, 225});
  tap({225, 175});
  EXPECT_EQ(_touchesBehind, 2);
  tap({225, 225});
  wait(0.5f);
  EXPECT_THAT(_events.take(), ElementsAre(0, 4, 5));

  // Counted on from the row before or after, the first two would land on pixels that show.
  for (const Vec2 outside : {Vec2{125, 25}, Vec2{-25, 75}, Vec2{-0.5f, 25}, Vec2{25, -5}, Vec2{75, 105}}) {
    EXPECT_FALSE(sprite.isTouchInImage(outside)) << outside.x << ", " << outside.y;
  }
  // A picture that fails to load must also drop the old pixels, in which this point was solid.
  sprite.initImageData("no such picture.png");
  EXPECT_FALSE(sprite.isTouchInImage({25, 25}));
}

TEST_F(TouchComponentsTest, ADraggedSpriteReportsTheRectsThatItCrosses) {
  CGSprite& sprite = watch(CGSprite::create("red.png"));
  watchRects(sprite);
  // Keeps the events for coming close and going far out of the record.
  sprite.setCloseDistance(0);
  sprite.setResponsCount(2);
  sprite.addResponseRect({{300, 100}, {100, 500}});
  sprite.addResponseRect({{350, 100}, {150, 500}});
  down({200, 200});
  // 360 lies in both rects, 300 to 400 and 350 to 500, yet only the lower id is reported. Crossing
  // straight over to rect 1 then gives no new event 0; that one marks coming in from outside both,
  // as 2 marks leaving.
  move({360, 200});
  EXPECT_EQ(takeRectEvents(), "0:0 1:0");
  move({450, 200});
  up({450, 200});
  EXPECT_EQ(takeRectEvents(), "1:1 3:1");
  down({450, 200});
  move({460, 200});
  move({550, 200});
  EXPECT_EQ(takeRectEvents(), "1:1 2:1 4:0");

  // The owner empties the list from inside the report. Event 1, which followed 0 above, must then
  // not come, and the rects that have gone must not be used any more.
  sprite.rectEventCallback = [this](ResponseRectSprite& dragged, int, auto event) {
    _rectEvents += std::to_string(static_cast<int>(event));
    dragged.removeAllRect();
  };
  move({460, 200});
  EXPECT_EQ(takeRectEvents(), "0");
}

TEST_F(TouchComponentsTest, ASpriteReportsComingCloseOnceAndGoingFar) {
  CGSprite& sprite = watch(CGSprite::create("red.png"));
  watchRects(sprite);
  sprite.addResponseRect(Rect::centredOn({400, 200}, {2, 2}));
  sprite.addResponseRect(Rect::centredOn({500, 200}, {2, 2}));
  down({200, 200});
  // Taken from the middle of the first rect at 400, 349 is 51 away and 350 is 50, which is close.
  // At 520 the second rect is still near, so nothing is said; at 551 both are far. The event for
  // that carries id 0, whichever rect was left last.
  for (const auto& [x, events] : {std::pair{349.f, ""}, {350, "5:0"}, {520, ""}, {551, "6:0"}}) {
    move({x, 200});
    EXPECT_EQ(takeRectEvents(), events) << x;
  }
}

TEST_F(TouchComponentsTest, RectsAreKeptOnceAndCloseUpWithTheirNodes) {
  Node* parent = show(Node::create(), Vec2{10, 20});
  CGSprite* sprite = CGSprite::create("red.png");
  parent->addChild(sprite);
  // The parent's place from when the sprite joined it goes on counting. The bottom right corner is
  // 50 right and 50 down from the middle, so the answer is (10 + 50, 20 - 50) = (60, -30).
  parent->setPosition({});
  sprite->setResponsePoint({1, 0});
  EXPECT_THAT(sprite->getJudgePosition(), isNear({60, -30}));

  const Armature* figure = showFigure();
  Sprite* target = show(Sprite::create("red.png"), Vec2{500, 100});
  // The second round adds nothing and logs nothing; bones and nodes that are already there are
  // passed over silently, as null is.
  for (int twice = 0; twice < 2; ++twice) {
    sprite->addResponseRectByBone(figure->getBone("face"));
    sprite->addResponseRectByNode(target);
  }
  sprite->addResponseRectByBone(figure->getBone("bare"));
  sprite->addResponseRectByBone(nullptr);
  sprite->addResponseRectByNode(nullptr);
  EXPECT_THAT(device().textsOf("log"), IsEmpty());
  // The same rect as the one of the bone "face". Given as a plain rect, a duplicate is logged.
  sprite->addResponseRect({{200, 400}, {200, 200}});
  EXPECT_TRUE(hasLogged("This rect is already exist. Please do not add it again!"));
  sprite->addResponseRect({{0, 0}, {5, 5}});
  // The new rect has id 2, after the bone's and the target's, so none of the repeats took an id.
  // Its far corner still counts as inside.
  EXPECT_EQ(sprite->isInRect({5, 5}), 2);

  // -1 and 3 are out of range and must do nothing. Removing 0 moves the target's rect and its node
  // down to id 0 together.
  for (const int id : {-1, 3, 0}) sprite->removeRectById(id);
  EXPECT_EQ(sprite->isInRect({300, 500}), -1);
  EXPECT_EQ(sprite->getRectNodeById(0), target);
  // Forgets the node only; its rect stays in the list.
  sprite->removeRectNodeById(0);
  EXPECT_EQ(sprite->getRectNodeById(0), nullptr);
  EXPECT_TRUE(sprite->isContainRect(target->getBoundingBox()));
}

TEST_F(TouchComponentsTest, AReleasedSpriteIsPushedBackToItsMargins) {
  CGSprite& sprite = watch(CGSprite::create("red.png"));
  sprite.setScale(2);
  // The margins are for the top, bottom, left and right. The sprite is 200 wide and the window 640
  // x 960, so the middle is held between 100 - 3 = 97 and 640 - 100 + 4 = 544 across, and between
  // 100 - 2 = 98 and 960 - 100 + 1 = 861 upwards.
  sprite.setAdjustPosOffset(1, 2, 3, 4);
  drag({200, 200}, {5, 5}, 1);
  EXPECT_THAT(sprite.getPosition(), isNear({5, 5}));
  sprite.setNeedAdjustPostion(true);
  tap({5, 5});
  EXPECT_THAT(sprite.getPosition(), isNear({97, 98}));
  down({97, 98});
  move({630, 950});
  // A cancelled touch must push the sprite back just as a release does.
  cancel();
  EXPECT_THAT(sprite.getPosition(), isNear({544, 861}));
}

TEST_F(TouchComponentsTest, AnIconJumpsToAnyTouchAndLetsItThrough) {
  MoveIconSprite* made = MoveIconSprite::create("red.png");
  // So far off that no rect below would be met if the icon went by it; the reports show that it
  // goes by its own position.
  made->setResponsePoint({9, 9});
  MoveIconSprite& icon = watch(made);
  watchRects(icon);
  icon.addResponseRect({{500, 500}, {100, 100}});
  drag({450, 550}, {550, 550}, 1);
  EXPECT_THAT(icon.getPosition(), isNear({550, 550}));
  EXPECT_THAT(_events.take(), ElementsAre(1, 2, 3));
  EXPECT_EQ(takeRectEvents(), "0:0 1:0 2:0 3:0");
  EXPECT_EQ(_touchesBehind, 1);

  // The icon still jumps to where a press begins, but no longer follows the move. The first press
  // leaves it at (520, 520), inside the rect, hence 3:0 on release; the second takes it to (100,
  // 100).
  icon.setDragAble(false);
  drag({520, 520}, {100, 100}, 1);
  down({100, 100});
  cancel();
  EXPECT_THAT(_events.take(), ElementsAre(2, 4, 5));
  EXPECT_EQ(takeRectEvents(), "3:0");

  icon.setEventAble(false);
  tap({300, 300});
  EXPECT_THAT(icon.getPosition(), isNear({100, 100}));
  EXPECT_THAT(_events.take(), IsEmpty());
}

TEST_F(TouchComponentsTest, AnArmatureIsTouchedInItsRectAndDraggedOnRequest) {
  EXPECT_EQ(CGArmature::create("nobody", {}), nullptr);
  CGArmature& figure = watch(CGArmature::create(kFigure, {{0, 0}, {50, 50}}));
  // The touch rect is counted from the figure's position, so it spans 200 to 250 and this tap
  // misses it.
  tap({190, 190});
  EXPECT_EQ(_touchesBehind, 1);
  drag({210, 210}, {190, 190}, 1);
  wait(0.5f);
  EXPECT_THAT(_events.take(), ElementsAre(0, 3, 5));

  figure.setDragAble(true);
  down({210, 210});
  // The finger moves by (-190, -180) and the figure keeps its distance to it: (200, 200) becomes
  // (10, 20). The wait that follows brings event 1 during the hold.
  move({20, 30});
  wait(0.4f);
  up({20, 30});
  down({20, 30});
  cancel();
  wait(0.5f);
  EXPECT_THAT(_events.take(), ElementsAre(0, 2, 1, 3, 4, 0, 6));
  EXPECT_THAT(figure.getPosition(), isNear({10, 20}));

  figure.setNeedAdjustPostion(true);
  figure.adjustPostion();
  EXPECT_THAT(figure.getBoundingBox().origin, isNear({0, 0}));

  const Vec2 grip = figure.getPosition() + Vec2{10, 10};
  figure.setDragPoint({0.1f, 0});
  // As with CGSprite, the figure trails by one move. It is placed by the grip where the press
  // began, and the release does not bring it up to the finger.
  drag(grip, grip + Vec2{40, 40}, 1);
  EXPECT_THAT(figure.getPosition(), isNear(grip - Vec2{figure.getContentSize().width / 10, 0}));
}

TEST_F(TouchComponentsTest, AnArmaturesDebugLayerFollowsItsRectWhileDebugging) {
  CGArmature& figure = watch(CGArmature::create(kFigure, {{200, 0}, {50, 50}}));
  constexpr Color4B kVeil{180, 0, 0, 255};
  figure.setDebugMode(true);
  EXPECT_THAT(pixelAt({425, 225}), looksLike(kVeil));
  // The rect now spans x 500 to 580. The pixel read at 570 would stay black if the layer had moved
  // but kept its old width of 50.
  figure.setTouchRect({{300, 0}, {80, 50}});
  // Turning the mode off leaves the layer in view but no longer moves it, so the empty rect set
  // next does not change it.
  figure.setDebugMode(false);
  figure.setTouchRect({});
  EXPECT_THAT(pixelAt({425, 225}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({570, 225}), looksLike(kVeil));
}

TEST_F(TouchComponentsTest, AShapedButtonBeginsByItsPixelsAndEndsByItsBox) {
  ShapButtonE& button = watch(ShapButtonE::create("white.png"));
  // The top left has alpha 25, which lets a press through, and the top right 26, which takes it.
  button.setTextureAndImageData(writeFaintPicture(25));
  button.setVisible(false);
  tap({175, 225});
  EXPECT_EQ(_touchesBehind, 1);
  // Ends on a clear pixel but inside the box, which gives 5. The next drag ends at x 300, outside
  // the box, and gives 4.
  drag({225, 225}, {225, 175}, 1);
  drag({225, 225}, {300, 175}, 1);
  wait(0.5f);
  EXPECT_THAT(_events.take(), ElementsAre(0, 2, 3, 5, 0, 2, 3, 4));

  // The preset time is over within the 0.32 s hold, so event 1 comes; a time of 1 s is not. The
  // long wait after the cancel would show a timer that went on running.
  for (const auto& [seconds, events] : {std::pair{button.getLongTouchTime(), std::vector{0, 1, 6}}, {1, {0, 6}}}) {
    button.setLongTouchTime(seconds);
    down({225, 225});
    wait(0.32f);
    cancel();
    wait(1);
    EXPECT_EQ(_events.take(), events);
  }
}

TEST_F(TouchComponentsTest, AnOwnerMayRemoveAComponentFromInsideAnyOfItsEvents) {
  const auto removeAtEachEvent = [this](auto create) {
    for (int fatal = 0; fatal <= 7; ++fatal) {
      auto* component = show(create(), Vec2{200, 200});
      // The trailing pack takes whatever further arguments a component passes, so one callback
      // serves all four.
      component->touchEventCallback = [fatal](Node& sender, auto event, auto...) {
        if (static_cast<int>(event) == fatal) sender.removeFromParent();
      };
      const WeakPtr<Node> watched = component;
      down({210, 210});
      move({212, 210});
      wait(0.5f);
      up({212, 210});
      tap({210, 210});
      wait(0.5f);
      // Not every component sends every number. One that did not meet its fatal event is still
      // there and is removed here; after that, nothing may keep it alive.
      if (watched) watched->removeFromParent();
      EXPECT_EQ(watched.get(), nullptr) << fatal;
    }
  };
  removeAtEachEvent([] { return CGSprite::create("red.png"); });
  removeAtEachEvent([] { return MoveIconSprite::create("red.png"); });
  removeAtEachEvent([] { return ShapButtonE::create("red.png"); });
  removeAtEachEvent([] { return CGArmature::create(kFigure, {{0, 0}, {50, 50}}); });
}

TEST_F(TouchComponentsTest, ATouchLayerReportsWhatBeginsOnItAndHidesNothing) {
  watch(TouchLayer::create({200, 100}, kRed));
  drag({295, 245}, {110, 160}, 1);
  EXPECT_THAT(_events.take(), ElementsAre(0, 1, 2));
  // Begins on the layer, which spans x 100 to 300, and ends beyond it, so event 2 does not come.
  // The next drag begins outside and reports nothing, though it ends inside.
  drag({200, 200}, {305, 200}, 1);
  EXPECT_THAT(_events.take(), ElementsAre(0, 1));
  drag({305, 200}, {200, 200}, 1);
  down({200, 200});
  cancel();
  EXPECT_THAT(_events.take(), ElementsAre(0, 3));
  EXPECT_EQ(_touchesBehind, 4);
  EXPECT_EQ(device().textsOf("log"), std::vector<std::string>(4, "touch mask layer``````"));
}

TEST_F(TouchComponentsTest, APositionFinderStaysOnTheScreenAndLogsWhereItIsLeft) {
  FindPosSprite* sprite = show(FindPosSprite::create("red.png"), Vec2{20, 480.6f});
  std::string calls;
  sprite->setMoveCallback([&] {
    calls += "move ";
    // Raised during the drag to show that the end of the touch puts the order back to 0.
    sprite->setLocalZOrder(9);
  });
  sprite->setEndCallback([&calls] { calls += "end "; });
  down({60, 480});
  // Takes the middle from x 20 to 0, the last place allowed. One step further is refused and
  // logged, without a call to the move callback, and the place logged at the end is rounded from
  // 480.6 to 481.
  move({40, 480});
  move({39, 480});
  cancel();
  EXPECT_THAT(device().textsOf("log"), ElementsAre("==== out of range ====", "Vec2(0, 481)"));
  EXPECT_EQ(sprite->getLocalZOrder(), 0);

  // Once a click callback is set, the sprite is no longer dragged: this long pull counts as a
  // click and leaves x at 0.
  sprite->setClickCallback([&calls] { calls += "click"; });
  drag({10, 480}, {300, 480}, 2);
  EXPECT_EQ(calls, "move end click");
  EXPECT_EQ(sprite->getPosition().x, 0);

  sprite->setEnable(false);
  tap({10, 480});
  EXPECT_EQ(_touchesBehind, 1);
  // Unlike the other sprites here, one without a picture is still made, with no size.
  EXPECT_EQ(FindPosSprite::create("no such picture.png")->getContentSize(), Size{});
}

}  // namespace
}  // namespace velmaroth
