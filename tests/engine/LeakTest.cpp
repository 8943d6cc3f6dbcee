// The leak checker misses whatever some pointer still leads to, so the engine must leave none lying about.
#ifdef __SANITIZE_ADDRESS__

#include <thread>

#include "engine/action/Actions.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

void leakANode() {
  const ScratchFolder scratch;
  Stage stage({.assets = scratch.getPath(), .out = scratch.getPath()});
  Node* node = Node::create();
  node->retain();
  node->runAction(repeatForever(delay(1)));
  node->addTouchListener(Swallow::Yes).onBegan = [](Touch&) { return true; };
  Director::getInstance().runWithScene(Scene::around(node));
  stage.frame();
  stage.touch(TouchPhase::Began, {5, 5}, 0);
  stage.touch(TouchPhase::Ended, {5, 5}, 0);
}

TEST(LeakDeathTest, ANodeThatIsNeverReleasedFailsTheProgram) {
  // The checker reads the stacks of living threads, where old addresses linger.
  EXPECT_DEATH((std::thread(leakANode).join(), std::exit(EXIT_SUCCESS)), "detected memory leaks.*Node");
}

}  // namespace
}  // namespace velmaroth

#endif
