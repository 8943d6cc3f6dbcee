/*
 * Checks actions and timers by letting game time pass and then looking at the node they work on.
 * The fixture puts one node on the stage and holds a reference to it, which matters where a test
 * expects the node to be freed. Actions advance with the frames, so positions are compared with a
 * small tolerance.
 */
#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;

class ActionTest : public StageTest {
 protected:
  RefPtr<Node> _node = show(Node::create());
};

TEST_F(ActionTest, MovesThatRunTogetherAddUp) {
  _node->runAction(moveBy(1, {100, 0}));
  _node->runAction(jumpBy(0.5f, {0, 40}, 30, 1));
  // Halfway through the jump the move gives x 25, and the jump gives half its rise, 20, plus its
  // full height of 30: (25, 50).
  wait(0.25f);
  EXPECT_THAT(_node->getPosition(), isNear({25, 50}));
  wait(0.75f);
  EXPECT_THAT(_node->getPosition(), isNear({100, 40}));
}

TEST_F(ActionTest, ASequenceHandsLeftOverTimeToItsNextStep) {
  // One round takes 0.025 seconds, so one second holds 40. Were the rest of a frame dropped at
  // each step's end, the node would fall behind.
  _node->runAction(repeatForever(sequence({delay(0.01f), moveBy(0.015f, {1, 0})})));
  wait(1);
  EXPECT_THAT(_node->getPosition(), isNear({40, 0}, 0.1f));
}

TEST_F(ActionTest, EasedActionsOvershootAndStillArriveOnTime) {
  _node->runAction(eased(ease::backInOut, moveTo(1, {100, 0})));
  _node->runAction(eased(ease::sineOut, spawn({rotateBy(0.5f, 90), scaleTo(1, 2)})));
  // The sine ease gives a scale of about 1.23 here, where an even pace would give 1.15.
  wait(0.15f);
  EXPECT_LT(_node->getPosition().x, 0);
  EXPECT_GT(_node->getScale(), 1.2f);
  wait(0.85f);
  EXPECT_THAT(_node->getPosition(), isNear({100, 0}));
  EXPECT_FLOAT_EQ(_node->getRotation(), 90);
  EXPECT_EQ(_node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ABlinkRestoresVisibilityWhenItEndsOrIsStopped) {
  _node->runAction(sequence({blink(1, 2), delay(1)}), 7);
  wait(0.1f);
  ASSERT_FALSE(_node->isVisible());
  // The tag belongs to the sequence, so stopping has to reach the blink inside it.
  _node->stopActionByTag(7);
  EXPECT_TRUE(_node->isVisible());

  // What comes back is the visibility the blink found when it began, here hidden.
  _node->setVisible(false);
  _node->runAction(blink(0.5f, 1));
  wait(0.4f);
  EXPECT_TRUE(_node->isVisible());
  wait(0.1f);
  EXPECT_FALSE(_node->isVisible());
}

TEST_F(ActionTest, ANodeThatRemovesItselfRunsNothingFurtherAndIsFreed) {
  bool wentOn = false;
  _node->runAction(sequence({removeSelf(), call([&] { wentOn = true; })}));
  _node->schedule("later", Timing::once(0), [&](float) { wentOn = true; });
  // Gives up the fixture's own reference, which would otherwise keep the node alive.
  const WeakPtr<Node> weak = std::exchange(_node, nullptr).get();
  wait(0.1f);
  EXPECT_FALSE(wentOn);
  EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(ActionTest, ActionsAndTimersPauseOffTheStage) {
  const RefPtr<Node> waiting = Node::create();
  int calls = 0;
  waiting->runAction(moveBy(1, {60, 0}));
  waiting->schedule("count", Timing::every(0.25f, 3), [&](float) { ++calls; });
  wait(1);
  EXPECT_EQ(calls, 0);
  // Time counts from here: half a second gives half the move and the calls at 0.25 and 0.5.
  show(waiting.get());
  wait(0.5f);
  EXPECT_THAT(waiting->getPosition(), isNear({30, 0}));
  EXPECT_EQ(calls, 2);
  wait(2);
  EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, AKeyScheduledTwiceKeepsOneTimerWhichGoesWithItsTarget) {
  std::vector<int> heard;
  RefPtr<Ref> target = Node::create();
  for (const int number : {1, 2}) {
    Scheduler::getInstance().schedule(*target, "key", Timing::every(0.5f),
                                      [&heard, number](float) { heard.push_back(number); });
  }
  // The second timer replaces the first, so 2 is heard at 0.5 and at 1 second and 1 never.
  wait(1);
  target = nullptr;
  wait(1);
  EXPECT_THAT(heard, ElementsAre(2, 2));
}

TEST_F(ActionTest, TheFrameAfterAStallIsAShortOne) {
  _node->runAction(moveBy(1, {60, 0}));
  // Five seconds would finish the move; one unit out of 60 shows that a sixtieth of a second was
  // counted.
  Director::getInstance().update(5);
  EXPECT_THAT(_node->getPosition(), isNear({1, 0}));
}

}  // namespace
}  // namespace velmaroth
