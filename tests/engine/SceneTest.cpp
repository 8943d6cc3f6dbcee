/*
 * Plays touches, keys and frames on a test stage and checks what the engine draws and in which
 * order nodes hear of things. Witness nodes append lines to a diary that the fixture owns, and
 * heard() hands those lines over and leaves the diary empty. An expectation therefore covers what
 * happened since the last heard(), and a bare call to it drops the notes of the setup.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/TransitionFade.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down what happens to it, and claims every touch.
class Witness final : public Node {
 public:
  Witness(Diary& diary, const std::string& name, Swallow swallow = Swallow::No) : _diary(diary) {
    setName(name);
    TouchListener& listener = addTouchListener(swallow);
    listener.onBegan = [this](Touch&) { return note("began"); };
    listener.onEnded = [this](Touch&) { note("ended"); };
    listener.onCancelled = [this](Touch&) { note("cancelled"); };
  }

  void onEnter() override {
    Node::onEnter();
    note("enters");
  }
  void onEnterTransitionDidFinish() override {
    Node::onEnterTransitionDidFinish();
    note("is in");
  }
  void onExit() override {
    Node::onExit();
    note("exits");
  }

 private:
  // Returns true so that onBegan can pass the result on as its claim to the touch.
  bool note(const char* event) {
    _diary.push_back(getName() + " " + event);
    return true;
  }

  Diary& _diary;
};

// A base class listed before StageTest, because bases are destroyed in reverse order: the diary
// still exists for notes that witnesses make while the stage is torn down.
struct HasDiary {
  Diary _diary;
};

class SceneTest : protected HasDiary, public StageTest {
 protected:
  Witness* witness(const std::string& name, Swallow swallow = Swallow::No) {
    return autoreleased<Witness>(_diary, name, swallow);
  }
  Diary heard() { return std::exchange(_diary, {}); }
};

TEST_F(SceneTest, ChildrenDrawByOrderAndARaisedNodeDrawsOverAll) {
  const auto square = [this](const char* name, Color4B color) {
    return Sprite::create(writePicture(name, {40, 40}, color));
  };
  // Red covers 80 to 120 both ways. Green is centred on red's lower left corner and covers 60 to
  // 100, so (90, 90) lies in both and (70, 70) in green alone.
  Sprite* parent = show(square("red.png", kRed), Vec2{100, 100});
  Sprite* behind = square("green.png", kGreen);
  parent->addChild(behind, -1);
  EXPECT_THAT(pixelAt({90, 90}), looksLike(kRed));
  EXPECT_THAT(pixelAt({70, 70}), looksLike(kGreen));

  show(square("blue.png", kBlue), Vec2{100, 100});
  EXPECT_THAT(pixelAt({90, 90}), looksLike(kBlue));
  behind->setGlobalZOrder(1);
  EXPECT_THAT(pixelAt({90, 90}), looksLike(kGreen));
}

TEST_F(SceneTest, NodesTurnClockwiseAboutTheirAnchorAndPassOpacityOnlyOnRequest) {
  Node* arm = show(Node::create(), Vec2{300, 300});
  arm->setRotation(90);
  arm->setOpacity(0);
  Sprite* hand = Sprite::create(writePicture("red.png", {20, 20}, kRed));
  hand->setPosition({0, 100});
  arm->addChild(hand);
  // The quarter turn carries (0, 100) from above the arm to its right, at (300 + 100, 300).
  EXPECT_THAT(pixelAt({400, 300}), looksLike(kRed));
  EXPECT_THAT(hand->convertToNodeSpace({400, 300}), isNear({10, 10}));
  arm->setCascadeOpacity(true);
  EXPECT_THAT(pixelAt({400, 300}), looksLike(kSolidBlack));
}

TEST_F(SceneTest, AWorldBoxIsWhereTheNodeIsDrawnUnderAScaledAndTurnedParent) {
  Node* parent = show(Node::create(), Vec2{300, 300});
  parent->setScale(2, 0.5f);
  parent->setRotation(90);
  Sprite* sprite = Sprite::create(writePicture("red.png", {40, 20}, kRed));
  sprite->setPosition({30, 40});
  parent->addChild(sprite);
  // Scaling moves the centre from (30, 40) to (60, 20) and makes the size 80 x 10. The turn makes
  // that (20, -60) and 10 x 80, so the box spans (315, 200) to (325, 280).
  const Rect box = sprite->getWorldBox();
  EXPECT_THAT(box.origin, isNear({315, 200}, 0.001f));
  EXPECT_THAT((Vec2{box.size.width, box.size.height}), isNear({10, 80}, 0.001f));
  for (const Vec2 inside : {Vec2{316, 201}, Vec2{324, 279}}) EXPECT_THAT(pixelAt(inside), looksLike(kRed));
  for (const Vec2 outside : {Vec2{313, 240}, Vec2{327, 240}, Vec2{320, 198}, Vec2{320, 282}}) {
    EXPECT_THAT(pixelAt(outside), looksLike(kSolidBlack));
  }
}

TEST_F(SceneTest, AProgressBarFillsFromItsMidpoint) {
  Sprite* filling = Sprite::create(writePicture("bar.png", {20, 100}, {{kRed}, std::vector{kBlue}}));
  ProgressTimer* bar = show(ProgressTimer::create(*filling), Vec2{100, 100});
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({0, 1});
  bar->setPercentage(75);
  // The bar spans 50 to 150 in height, and 75 percent from the bottom reaches 125. The picture is
  // blue below 100 and red above, so filling must uncover it, not squeeze it.
  EXPECT_THAT(pixelAt({105, 95}), looksLike(kBlue));
  EXPECT_THAT(pixelAt({105, 120}), looksLike(kRed));
  EXPECT_THAT(pixelAt({105, 130}), looksLike(kSolidBlack));
}

TEST_F(SceneTest, TouchesGoFrontToBackUntilOneIsSwallowed) {
  scene().addChild(witness("back"), 0);
  scene().addChild(witness("front"), 2);
  scene().addChild(witness("wall", Swallow::Yes), 1);
  // A hidden node still hears touches through a plain listener; widgets differ in this.
  scene().getChildByName("front")->setVisible(false);
  heard();
  tap({10, 10});
  EXPECT_THAT(heard(), ElementsAre("front began", "wall began", "front ended", "wall ended"));

  scene().getChildByName("wall")->getTouchListeners().front()->claimsAt = [](Vec2 point) { return point.x < 100; };
  tap({150, 10});
  EXPECT_THAT(heard(), ElementsAre("front began", "back began", "front ended", "back ended"))
      << "the wall only where it claims touches";
}

TEST_F(SceneTest, ANodeRemovedDuringATouchHearsItCancelledOnce) {
  show(witness("held"));
  Node* victim = show(witness("victim"));
  // This node is in front and hears the touch first, so the victim is gone before its turn and
  // notes no "began" or "cancelled". Returning false leaves the touch to "held" behind it.
  show(Node::create())->addTouchListener(Swallow::No).onBegan = [victim](Touch&) {
    victim->removeFromParent();
    return false;
  };
  heard();
  down({10, 10});
  scene().removeAllChildren();
  up({10, 10});
  EXPECT_THAT(heard(), ElementsAre("victim exits", "held began", "held cancelled", "held exits"));
}

TEST_F(SceneTest, ANodeMayBeGivenANewParentFromTheCancellationThatItsRemovalCauses) {
  Node* hand = show(Node::create());
  Node* shelf = show(Node::create());
  const RefPtr<Node> tool = Node::create();
  hand->addChild(tool);
  TouchListener& listener = tool->addTouchListener(Swallow::Yes);
  listener.onBegan = [](Touch&) { return true; };
  // Runs inside the outer removal of the tool. That removal must not afterwards clear the parent
  // given here, and the RefPtr keeps the tool alive while it has none.
  listener.onCancelled = [&](Touch&) {
    tool->removeFromParent();
    hand->removeFromParent();
    shelf->addChild(tool);
  };
  down({10, 10});
  tool->removeFromParent();
  EXPECT_EQ(tool->getParent(), shelf);
}

TEST_F(SceneTest, TheRestOfALayerThatIsRemovedWhileItEntersStaysOffTheStage) {
  struct Quitter final : Node {
    // Takes the layer out before its next child has had its turn to enter.
    void onEnter() override { getParent()->removeFromParent(); }
  };
  Node* layer = Node::create();
  layer->addChild(autoreleased<Quitter>());
  layer->addChild(witness("late"));
  show(layer);
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SceneTest, AFadeCancelsTouchesAndDeliversNoInputUntilItEnds) {
  int backKeys = 0;
  const Subscription key = EventDispatcher::getInstance().addBackKeyHandler([&] { return ++backKeys > 0; });
  const WeakPtr<Node> old = show(witness("old"));
  show(LayerColor::create(kSolidWhite));
  down({10, 10});
  heard();

  Director::getInstance().replaceScene(TransitionFade::create(1, Scene::around(witness("new"))));
  // Replacing the scene changes nothing until the stage goes on.
  EXPECT_THAT(heard(), IsEmpty());
  down({10, 10}, 1);
  EXPECT_THAT(heard(), ElementsAre("old cancelled", "new enters"));
  tap({10, 10});
  back();
  wait(11.f / 60);
  // White halfway to black: 255 / 2, rounded up.
  EXPECT_THAT(pixelAt({10, 10}), looksLike({128, 128, 128, 255}));
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(backKeys, 0);

  wait(0.75f);
  EXPECT_THAT(heard(), ElementsAre("old exits", "new is in"));
  EXPECT_EQ(old.get(), nullptr);
  back();
  EXPECT_EQ(backKeys, 1);
}

TEST_F(SceneTest, AChangeDuringAFadeEndsThatFadeFirst) {
  Director::getInstance().replaceScene(TransitionFade::create(1, Scene::around(witness("first"))));
  wait(0.2f);
  Director::getInstance().replaceScene(Scene::around(witness("second")));
  frame();
  // The first scene hears "is in" before it exits, so its enter and exit calls stay paired even
  // when its fade is cut short.
  EXPECT_THAT(heard(), ElementsAre("first enters", "first is in", "first exits", "second enters", "second is in"));
}

TEST_F(SceneTest, PoppingReturnsToThePushedOverSceneAndThenEndsTheGame) {
  Director& director = Director::getInstance();
  const Scene* first = &scene();
  director.pushScene(Scene::create());
  frame();
  director.popScene();
  frame();
  EXPECT_EQ(&scene(), first);
  EXPECT_FALSE(director.hasEnded());
  director.popScene();
  EXPECT_TRUE(director.hasEnded());
}

TEST(GLViewTest, ASurfaceOfAnyShapeGivesAPlayableAreaBetweenBars) {
  GLView view("wide", {1920, 1080});
  view.setVisibleSize({720, 960});
  // The tighter ratio decides: 1080 / 960 = 1.125 against 1920 / 720. The area is 720 x 1.125 =
  // 810 wide, which leaves bars of (1920 - 810) / 2 = 555. Surface y runs down and world y runs
  // up.
  EXPECT_EQ(view.getViewport(), (Rect{{555, 0}, {810, 1080}}));
  EXPECT_THAT(view.toWorld({555, 0}), isNear({0, 960}));
  view.setSurfaceSize({360, 1000});
  // Now the width decides: 360 / 720 = 0.5, a height of 480 and bars of (1000 - 480) / 2 = 260.
  EXPECT_EQ(view.getViewport(), (Rect{{0, 260}, {360, 480}}));
  EXPECT_THAT(view.toWorld({360, 740}), isNear({720, 0}));
}

}  // namespace
}  // namespace velmaroth
