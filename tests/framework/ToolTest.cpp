/*
 * Drives tools, a paged bar of them and canvases on skeleton slots by scripted touches and frames,
 * then checks what they set off. Probe effects, the manager's callbacks and listeners to
 * dispatched events all append to one list, so an expectation compares the order across all three.
 * Reading that list through heard() also empties it, and each expectation on it therefore covers
 * just the time since the reading before.
 */
#include "engine/input/EventDispatcher.h"
#include "framework/paint/ScribbleSpineNode.h"
#include "framework/tools/Effect.h"
#include "framework/tools/ToolPageControl.h"
#include "tests/framework/ToolBench.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> moments;

// The letter makes each probe a type of its own, with its own createRuntime to put in the table.
// It records every call, whether the effect is being switched on or off.
template <char kLetter>
struct Probe final : Creatable<Probe<kLetter>, Effect> {
  void execute(Tool* /*tool*/, bool /*active*/) override { moments.push_back(std::string("effect ") + kLetter); }
};

// "C" is entered twice on purpose: a click must record "effect C", and "effect X" would show that
// the later entry had won.
const CreateDynamic kProbes[] = {
    {"B", Probe<'B'>::createRuntime}, {"U", Probe<'U'>::createRuntime}, {"A", Probe<'A'>::createRuntime},
    {"C", Probe<'C'>::createRuntime}, {"C", Probe<'X'>::createRuntime},  // loses to the first of its name
};

class ToolTest : public ToolBench {
 protected:
  ToolTest() {
    // The inner lambda takes one argument of any type and ignores it, so the same recorder fits
    // the callbacks and the event listeners.
    const auto noting = [](const char* moment) { return [moment](auto&&) { moments.emplace_back(moment); }; };
    manager().setToolBeginCallback(noting("begin"));
    manager().setToolMoveCallback(noting("move"));
    manager().setToolEndCallback(noting("end"));
    manager().setToolClickCallback(noting("click"));
    for (const char* event : {kLogicBegin, kLogicMove, kLogicDone, kLogicClick, kCancelCurrentTool}) {
      // The event's own name is what gets recorded, so tests can list constants such as
      // kLogicBegin beside plain words.
      _listeners.push_back(EventDispatcher::getInstance().addCustomEventListener(event, noting(event)));
    }
  }

  Tool& probe(Vec2 place = kHome) {
    // The default effect is "none", so a probe at rest adds nothing to the list. The sound loop
    // below gives tests something to find running while the tool is in use.
    ToolRow row = rowWith({"none", "B", "U", "A", "C"});
    row.logic = "Logic_7";
    row.bean.soundLoop = writeAsset("rub.mp3", "sound");
    return stand(row, place);
  }
  static std::vector<std::string> heard() { return std::exchange(moments, {}); }

  /// Three pages of two tools each, standing 100 above the bottom of the screen.
  ToolPageControl& bar() {
    std::vector<ToolPageControl::Tools> pages(3);
    for (auto& page : pages) {
      page = {Tool::create(rowWith()), Tool::create(rowWith())};
      // The bar and the manager both need to know the tools: the bar places them on pages, the
      // manager finds them under a finger.
      for (Tool* tool : page) manager().registerTool(*tool);
    }
    auto* control = show(autoreleased<ToolPageControl>(pages, 200, 30), Vec2{0, 100});
    control->setPageChangeCallback([](long page) { moments.push_back(format("page %ld", page)); });
    return *control;
  }
  void swipeLeft(Vec2 from) {
    drag(from, from - Vec2{150, 0}, 10);
    // Leaves the bar time to come to rest, so that the next swipe starts from a settled page.
    wait(0.5f);
  }

  std::vector<Subscription> _listeners;
};

// Covers both limits of a tap. A short drag of 10 points is still a click. A still finger has
// begun nothing after 0.25 s but has begun a use by 0.35 s.
TEST_F(ToolTest, APressIsATapUntilItHasLastedOrTravelled) {
  probe();
  drag(kHome, kHome + Vec2{10, 0}, 2);
  EXPECT_THAT(heard(), ElementsAre("effect B", kLogicClick, "click", "effect C"));

  down(kHome);
  wait(0.25f);
  EXPECT_THAT(heard(), ElementsAre("effect B"));
  wait(0.1f);
  EXPECT_THAT(heard(), ElementsAre(kLogicBegin, "effect U", "begin"));
  up(kHome);
  EXPECT_THAT(heard(), ElementsAre(kLogicDone, "effect A", "end"));

  down(kHome);
  move(kHome + Vec2{6, 0});
  move(kHome);
  move(kAway);
  // Long enough for the hold limit to pass as well: a use already begun by travel must not begin a
  // second time.
  wait(1);
  EXPECT_THAT(heard(), ElementsAre("effect B", kLogicBegin, "effect U", "begin", kLogicMove, "move"));
}

TEST_F(ToolTest, ACancelledPressEndsLikeAUseAndIsNoTap) {
  probe();
  down(kHome);
  cancel();
  // Outlasts the hold limit, so a use begun late by a forgotten timer would show up in the list.
  wait(0.5f);
  EXPECT_THAT(heard(), ElementsAre("effect B", kLogicDone, "effect A", "end"));
}

TEST_F(ToolTest, ANewFingerTakesTheToolOutOfTheHandAndTheOldFingerCountsNoMore) {
  const Tool& first = probe();
  const Tool& second = probe({300, 100});
  carry(first, kAway);
  // Throws away what the carrying recorded, so that the next reading starts at the second finger.
  heard();
  down(second.getPosition(), 1);
  // The first tool is cancelled and finished before the second one's "before" effect runs. The
  // manager's "end" callback is not among these.
  EXPECT_THAT(heard(), ElementsAre(kCancelCurrentTool, kLogicDone, "effect A", "effect B"));
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());
  move(kHome);
  up(kHome);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_TRUE(ToolManager::isActive(&second));
}

TEST_F(ToolTest, ASceneThatGoesInMidStrokeLeavesNoSoundAndNoTool) {
  // A weak pointer, so that the test can see the tool destroyed without keeping it alive itself.
  const WeakPtr<Tool> tool = &probe();
  carry(*tool, kAway);
  EXPECT_EQ(device().getRunningLoops().size(), 1U);
  Director::getInstance().replaceScene(Scene::create());
  wait(0.1f);
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());
  EXPECT_EQ(tool.get(), nullptr);
  EXPECT_EQ(manager().toolAt(kHome), nullptr);
}

TEST_F(ToolTest, ALockedOrHiddenToolLeavesTheTouchToTheNextOneThere) {
  Tool& first = probe();
  Tool& second = probe();
  // Both tools lie at the same point, and the one registered first is found first.
  EXPECT_EQ(manager().toolAt(kHome), &first);
  first.setActionLock(true);
  // Runs the click effects directly, past the search by touch. The empty list at the end shows
  // that the lock holds here too.
  ToolManager::executeEffect(&first, first.getClickState(), ToolManager::getClickNames(), true);
  EXPECT_EQ(manager().toolAt(kHome), &second);
  second.setVisible(false);
  tap(kHome);
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(ToolTest, AToolComesToRestUnderAFingerThatMovedWhileItWasBeingLifted) {
  ToolRow row = rowWith({"DefaultPlain", "none", "UsingPlain", "AfterPlain", "none"});
  row.dragPoint = {0.5f, 0.2f};
  row.responsePoint = {1, 1};
  const Tool& tool = stand(row);
  EXPECT_THAT(tool.getUseSprite()->getWorldBox().centre(), isNear(kHome));
  carry(tool, {200, 300});
  // This second move comes right after the lift began. The sprite must end at the newest point,
  // not at the one where the lift started.
  move(kAway);
  wait(0.5f);
  EXPECT_THAT(tool.convertToWorldSpace(tool.getUseSprite()->getPosition()), isNear(kAway));
  // The picture is 80 x 100. From the drag point to the response point is (1 - 0.5) * 80 = 40
  // across and (1 - 0.2) * 100 = 80 up.
  EXPECT_THAT(tool.getResponsePoint(kAway), isNear(kAway + Vec2{40, 80}));
}

TEST_F(ToolTest, TheBarIsSwipedWhereverNoToolIsDownToTheBottomOfTheScreen) {
  const ToolPageControl& control = bar();
  swipeLeft({320, 180});
  swipeLeft({320, 5});
  // Already on the last of three pages, so this swipe reports no page.
  swipeLeft({320, 5});
  EXPECT_THAT(heard(), ElementsAre("page 2", "page 3"));

  // Two drags to the right that must not turn back a page: one starts above the bar, the other on
  // a tool.
  drag({320, 320}, {600, 320}, 10);
  drag(control.getTool(3, 1)->getWorldBox().centre(), {600, 180}, 10);
  wait(0.5f);
  EXPECT_EQ(control.getPage(), 3);
  // Pages and places both count from 1, so a third tool on a page of two, and page 0, give null.
  EXPECT_EQ(control.getTool(3, 3), nullptr);
  EXPECT_EQ(control.getTool(0, 1), nullptr);
}

TEST_F(ToolTest, ASecondFingerCannotSwipeThePageFromUnderAHeldTool) {
  const ToolPageControl& control = bar();
  carry(*control.getTool(1, 1), kAway);
  down({500, 20}, 1);
  move({100, 20}, 1);
  up({100, 20}, 1);
  wait(0.5f);
  EXPECT_EQ(control.getOffset(), 0);
  EXPECT_TRUE(ToolManager::isActive(control.getTool(1, 1)));
}

TEST_F(ToolTest, ALockedBarScrollsOnWhateverIsTouched) {
  ToolPageControl& control = bar();
  control.setPage(10);
  control.setTouchLock(true);
  tap(*control.getTool(3, 1));
  // The scroll lasts 1 s. The swipe below waits 0.5 s of it, when nothing may be heard yet, and
  // the last wait covers the rest.
  control.scrollToPage(1, 1, [] { moments.emplace_back("done"); });
  swipeLeft({320, 20});
  EXPECT_THAT(heard(), IsEmpty());
  wait(0.5f);
  EXPECT_THAT(heard(), testing::UnorderedElementsAre("page 1", "done"));
}

TEST_F(ToolTest, ATableIsReadByItsColumnNamesAndItsFaultsAreSurvived) {
  const auto rows = readToolTable(writeAsset("tools.csv",
                                             "logic,page,dragPoint,clickEffect,defaultImg\n"
                                             "Unknown,2,\"{0.25,1}\",Logic_7,tool.png\n"
                                             "none,0,,,lost.png\n"
                                             "none,1,\"{1}\",,absent.png\n"));
  // An assertion, because the lines below index both rows. Three rows go in and two come out.
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_TRUE(hasLogged("lost.png"));
  EXPECT_EQ(rows[0].page, 2);
  EXPECT_EQ(rows[0].dragPoint, (Vec2{0.25f, 1}));
  EXPECT_EQ(rows[1].dragPoint, kAnchorMiddle);
  stand(rows[1], kAway);
  tap(stand(rows[0]));
  // With neither its logic nor its click effect known by name, the tool still answers a tap, but
  // just through the manager's callback.
  EXPECT_THAT(heard(), ElementsAre("click"));
  EXPECT_TRUE(hasLogged("\"Unknown\""));
  EXPECT_TRUE(hasLogged("\"Logic_7\""));
  EXPECT_THAT(readToolTable("absent.csv"), IsEmpty());
}

class SlotCanvasTest : public ToolBench {
 protected:
  // The slot's description must name it "slot", since it is looked up by that name. The frame at
  // the end lets the canvas take its place before a test reads it.
  ScribbleSpineNode& canvasOn(const std::string& slot) {
    _model = show(skeletonWith(slot), kAway);
    ScribbleSpineNode* canvas = show(ScribbleSpineNode::create({100, 100}));
    canvas->setSkeletonAnimation(_model);
    canvas->setSlot(_model->findSlot("slot"));
    frame();
    return *canvas;
  }

  SkeletonAnimation* _model = nullptr;
};

TEST_F(SlotCanvasTest, TheCacheHoldsOneCanvasForEachName) {
  const WeakPtr<ScribbleSpineNode> brow = ScribbleSpineNode::create({10, 10}, "brow");
  // Lets a frame pass, after which the canvas lives on through the cache and not through this
  // test.
  frame();
  EXPECT_EQ(ScribbleSpineNode::create({50, 50}, "brow"), brow.get());
  EXPECT_EQ(ScribbleSpineNode::create({0, 0}, "mouth"), nullptr);
  ScribbleSpineNode::removeScribbleNodeInCache("mouth");
  EXPECT_NE(ScribbleSpineNode::getScribbleNodeIncache("brow"), nullptr);
  // Unlike the removal above, this call is given "mouth" and yet lets "brow" go.
  ScribbleSpineNode::clearScribbleNodeInCache("mouth");
  EXPECT_EQ(brow.get(), nullptr);
}

TEST_F(SlotCanvasTest, ACanvasTurnsAndGrowsWithItsRegionAndOutlivesItsSkeleton) {
  ScribbleSpineNode& canvas = canvasOn(squareSlot("slot"));
  Pose& pose = _model->findBone("root")->pose;
  pose.position = {30, -10};
  pose.scale = {2, 2};
  for (const float degrees : {0.f, 45.f, 90.f, -135.f}) {
    pose.rotation = degrees;
    frame();
    EXPECT_NEAR(canvas.getRotation(), degrees, 0.01f);
  }
  EXPECT_THAT(canvas.getPosition(), isNear(kAway + pose.position));
  EXPECT_EQ(canvas.getScale(), 2);

  canvas.displaySkin();
  // Held weakly to show that a second displaySkin() releases the page made by the first, so pages
  // do not pile up.
  const std::weak_ptr<const AtlasPage> firstPage = canvas.getSlot()->attachment->region.page;
  canvas.displaySkin();
  EXPECT_TRUE(firstPage.expired());
  _model->removeFromParent();
  frame();
  EXPECT_EQ(canvas.getSlot(), nullptr);
}

TEST_F(SlotCanvasTest, ACanvasFindsTheMiddleOfAMeshOfManyPointsThatAllLieBelowZero) {
  std::string vertices = "-10, -20";
  std::string uvs = "0, 0";
  for (int point = 1; point <= 600; ++point) {
    vertices += format(", %d, %d", -10 - point, -20 - point % 101);
    uvs += ", 0, 0";
  }
  const ScribbleSpineNode& canvas = canvasOn(format(R"({"name": "slot", "bone": "root", "attachment":
      {"region": "blank", "vertices": [%s], "uvs": [%s], "triangles": [0, 1, 2]}})",
                                                    vertices, uvs));
  _model->setScale(0.5f);
  frame();
  // x runs from -610 to -10 and y from -120 to -20, so the middle is (-310, -70), halved by the
  // scale. Bounds that started from zero would give (-152.5, -30) instead.
  EXPECT_THAT(canvas.getPosition(), isNear(kAway + Vec2{-155, -35}));
}

}  // namespace
}  // namespace velmaroth
