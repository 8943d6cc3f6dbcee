/*
 * Calls the shared helper on sprites, widgets and armatures and checks the outcome by simulated
 * touches, pixels and the device log. Touch tests register a recorder, play a gesture and then
 * take the phases heard so far, so the checks within a test build on one another. Other tests
 * cover margins, snapshots, bones, chained animations, delays and the debug tools. Where a node or
 * bone is missing, the log is part of the expected result, including the cases that stay silent.
 */
#include "Classes/component/helper/CommonHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/Classes/SmallArmature.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class CommonHelperTest : public ArmatureTest {
 protected:
  CommonHelper::NodeCallback recorder() {
    return [this](_EventParams event) {
      _phases.push_back(event.type);
      // Keeps the node that the event names, so a test can tell whose touch was heard.
      _target = event.getRef<Sprite>();
    };
  }
  // Empties the list as it hands it over, so the next check sees only later touches.
  std::vector<TouchPhase> takePhases() { return std::exchange(_phases, {}); }

  CommonHelper& _helper = *CommonHelper::getInstance();
  std::vector<TouchPhase> _phases;
  Sprite* _target = nullptr;
};

TEST_F(CommonHelperTest, ANodeHearsTheTouchesThatBeginOnItWhileItIsShown) {
  Node* parent = show(Node::create(), Vec2{100, 0});
  Sprite* sprite = Sprite::create("red.png");
  parent->addChild(sprite);
  // The parent stands at x 100, so the sprite's middle is at (200, 200) on screen and its box
  // starts at (150, 150).
  _helper.setPositionBy(sprite, 100, 200);
  _helper.addNodeEvent(sprite, recorder());

  // The finger leaves the sprite on the way. A touch that began on it is still reported to the
  // end.
  drag({200, 200}, {400, 400}, 1);
  EXPECT_THAT(takePhases(), ElementsAre(Began, Moved, Ended));
  EXPECT_EQ(_target, sprite);
  EXPECT_EQ(_helper.getNodeRect(sprite), (Rect{{150, 150}, {100, 100}}));
  EXPECT_FALSE(_helper.isPointInNode({100, 200}, sprite));

  // This point lies within the sprite's box in the parent's coordinates but outside it on screen,
  // so it must not count.
  tap({100, 200});
  parent->setVisible(false);
  tap({200, 200});
  EXPECT_THAT(takePhases(), IsEmpty());
  EXPECT_FALSE(_helper.isAncestorsVisible(sprite));
  // With no node there is no hidden ancestor, so the answer is true.
  EXPECT_TRUE(_helper.isAncestorsVisible(nullptr));
}

TEST_F(CommonHelperTest, AMovableNodeFollowsTheFingerAndSwallowsOnlyOnRequest) {
  Sprite* behind = show(Sprite::create("red.png"), Vec2{200, 200});
  _helper.addNodeMoveEvent(behind, recorder());
  // Lies on top of the movable sprite but does not swallow, so the touch goes on to the one
  // behind. Its callback is empty, which must be harmless.
  _helper.addNodeEvent(show(Sprite::create("red.png"), Vec2{200, 200}), {}, false);
  down({210, 200});
  move({310, 250});
  cancel();
  EXPECT_THAT(takePhases(), ElementsAre(Began, Moved, Cancelled));
  // The finger took hold 10 right of the middle and keeps that distance: 310 - 10 = 300. A
  // cancelled touch leaves the sprite where it was moved to.
  EXPECT_THAT(behind->getPosition(), isNear({300, 250}));

  _helper.addNodeEvent(show(Sprite::create("red.png"), Vec2{300, 250}), {}, true);
  tap({300, 250});
  EXPECT_THAT(takePhases(), IsEmpty());
}

TEST_F(CommonHelperTest, OneUnlockUndoesAnyNumberOfLocks) {
  Sprite* raised = show(Sprite::create("red.png"), Vec2{200, 200});
  // A high global order must not lift a node above the lock.
  raised->setGlobalZOrder(1000);
  _helper.addNodeEvent(raised, recorder());
  // An unlock without a lock must do nothing, and above all not weaken the locks that follow.
  _helper.unlockScreen();
  _helper.lockScreen();
  _helper.lockScreen();
  tap({200, 200});
  EXPECT_THAT(takePhases(), IsEmpty());
  // The lock takes the touches without drawing anything over the scene.
  EXPECT_THAT(pixelAt({400, 400}), looksLike(kSolidBlack));
  _helper.unlockScreen();
  tap({200, 200});
  EXPECT_THAT(takePhases(), ElementsAre(Began, Ended));
}

TEST_F(CommonHelperTest, CallbacksReachTheOutermostWidgetsOrEveryButton) {
  // The button loose sits in a group without a type, the button boxed in a layout. This difference
  // decides which of them the first call reaches.
  Widget* root = show(_helper.loadWidgetFromJson(writeAsset("panel.json", R"({"size": [640, 960], "children": [
    {"name": "group", "children": [{"type": "button", "name": "loose", "image": "red.png", "position": [100, 100]}]},
    {"type": "layout", "name": "box", "size": [640, 960], "children": [
      {"type": "button", "name": "boxed", "image": "red.png", "position": [300, 100]}]}]})")));
  std::vector<std::string> heard;
  const auto tagged = [&heard](const std::string& tag) {
    return [&heard, tag](Widget& sender, TouchPhase phase) {
      if (phase == Ended) heard.push_back(tag + sender.getName());
    };
  };
  // Returns what the two taps brought and clears it, so callbacks set later are judged alone.
  const auto tapBoth = [&] {
    tap({100, 100});
    tap({300, 100});
    return std::exchange(heard, {});
  };
  _helper.setWidgetsEvent(root, tagged("1"));
  EXPECT_THAT(tapBoth(), ElementsAre("1loose"));
  _helper.setButtonsEvent(root, tagged("2"));
  // The new callbacks replace the old ones. If they were added, loose would be heard twice.
  EXPECT_THAT(tapBoth(), ElementsAre("2loose", "2boxed"));
  _helper.addWidgetEvent(root, "boxed", tagged("3"));
  _helper.findViewByName(root, "loose", tagged("4"));
  // Looking a view up without a callback must leave the one it already has, so 4loose is still
  // heard.
  _helper.findViewByName(root, "loose");
  EXPECT_THAT(tapBoth(), ElementsAre("4loose", "3boxed"));

  _helper.changeBoneSkin(root, "box", "boxed", "half.png");
  EXPECT_THAT(pixelAt({280, 100}), looksLike(kBlue));
}

TEST_F(CommonHelperTest, MarginsChangeSideBySideAndFollowAMove) {
  constexpr float kKeep = CommonHelper::kKeepSide;
  Layout* widget = show(Layout::create({10, 10}));
  widget->setMargin({1, 2, 3, 4});
  _helper.widgetMarginTo(widget, 10, kKeep, kKeep, 20);
  _helper.widgetMarginBy(widget, kKeep, 5, 7, kKeep);
  // The margin runs left, top, right, bottom. From 1, 2, 3, 4 the first call sets the outer two
  // and gives 10, 2, 3, 20, and the second adds 5 and 7 to the inner two.
  EXPECT_EQ(widget->getMargin(), (Margin{10, 7, 10, 20}));

  widget->runAction(_helper.widgetMoveBy(widget, 0.2f, {3, 4}));
  EXPECT_EQ(widget->getMargin(), (Margin{10, 7, 10, 20}));
  wait(0.3f);
  // A move by (3, 4) adds to left and bottom and takes from right and top: 10 + 3, 7 - 4, 10 - 3
  // and 20 + 4. The margin has to follow, or the next layout would undo the move.
  EXPECT_EQ(widget->getMargin(), (Margin{13, 3, 7, 24}));

  // With no duration the widget moves as soon as the action is made, from (3, 4) to (6, 8).
  // Running the action then brings the margin up to date but must not move it a second time.
  const ActionPtr rest = _helper.widgetMoveBy(widget, 0, {3, 4});
  EXPECT_THAT(widget->getPosition(), isNear({6, 8}));
  widget->runAction(rest);
  wait(0.1f);
  EXPECT_THAT(widget->getPosition(), isNear({6, 8}));
  EXPECT_EQ(widget->getMargin(), (Margin{16, -1, 4, 28}));
}

TEST_F(CommonHelperTest, SnapshotsAreUprightAndLeaveTheirNodesInPlace) {
  Sprite* sprite = Sprite::create(writePicture("flag.png", {101, 51}, {{kRed}, {kGreen}}));
  sprite->setPosition({7, 9});
  Sprite* small = show(_helper.getScaleSprite(sprite, 0.5f), Vec2{100, 100});
  // Half of 101 by 51 is 50.5 by 25.5, and the fractions are dropped.
  EXPECT_EQ(small->getContentSize(), (Size{50, 25}));
  EXPECT_EQ(sprite->getScale(), 0.5f);
  // Taking the picture may need the sprite elsewhere, so its position and anchor point must be put
  // back. The scale of 0.5 stays.
  EXPECT_EQ(sprite->getPosition(), (Vec2{7, 9}));
  EXPECT_EQ(sprite->getAnchorPoint(), kAnchorMiddle);
  // The snapshot reaches about 12 above its middle, so 8 above is in the upper half, which would
  // be green if it were upside down.
  EXPECT_THAT(pixelAt({100, 108}), looksLike(kRed));

  // Half the screen's width asks for half the scale.
  LayerColor* patch = _helper.createLayerColor({{10, 20}, {100, 100}}, kBlue);
  patch->setScale(3, 4);
  const Rect box = patch->getBoundingBox();
  // The origin of the given rect becomes the middle of the layer, not its corner, and scaling
  // leaves it there.
  EXPECT_EQ(box.centre(), (Vec2{10, 20}));
  const RefPtr<Image> fitted = _helper.captureScreen({patch}, {320, 200})->newImage();
  // At half scale the 100 point patch is 50 wide around the middle at 160, from 135 to 185, so 180
  // is inside and 200 outside. With the last argument true it is drawn larger and covers 200.
  EXPECT_THAT(fitted->getPixel(180, 100), looksLike(kBlue));
  EXPECT_THAT(fitted->getPixel(200, 100), looksLike(kClear));
  EXPECT_THAT(_helper.captureScreen({patch}, {320, 200}, true)->newImage()->getPixel(200, 100), looksLike(kBlue));
  // The capture rescales the patch for the picture and must give it back its own uneven scale and
  // place.
  EXPECT_EQ(patch->getBoundingBox(), box);
}

TEST_F(CommonHelperTest, BonesAreTouchedHiddenAndGivenNewPictures) {
  Armature* figure = showFigure();
  _helper.addBoneEvent(&scene(), figure, "face", recorder());
  // The two taps lie on either side of the bone's edge, so just one of them is heard.
  tap({395, 595});
  tap({405, 595});
  EXPECT_THAT(takePhases(), ElementsAre(Began, Ended));
  EXPECT_FALSE(_helper.isTouchInBone(figure->getBone("face"), {300, 500}));

  _helper.hideBone(figure, "face");
  EXPECT_THAT(pixelAt({250, 500}), looksLike(kSolidBlack));
  _helper.showBone(figure, "face");
  _helper.changeBoneSkin(figure, "face", "red.png");
  // A picture that cannot be found leaves the red one in place.
  _helper.changeBoneSkin(figure, "face", "no such picture.png");
  EXPECT_THAT(pixelAt({250, 500}), looksLike(kRed));

  Sprite* sprite = Sprite::create("white.png");
  _helper.changeBoneSkin(figure, "bare", sprite);
  EXPECT_EQ(figure->getBone("bare")->getDisplayNode(), sprite);
  Sprite* shrunk = Sprite::create("white.png");
  // Starts from another blend function, so that the change made for the whole figure can be seen.
  shrunk->setBlendFunc(kBlendReplace);
  _helper.changeSkinWithScale(figure, "bare", shrunk, 0.25f);
  _helper.setBonesBlendFuncAlpha(figure);
  EXPECT_EQ(figure->getBone("bare")->getDisplayNode(), shrunk);
  EXPECT_THAT(shrunk->getPosition(), isNear({30, 15}));
  EXPECT_EQ(shrunk->getBlendFunc(), kBlendPremultiplied);
}

TEST_F(CommonHelperTest, WhatIsMissingIsLoggedAndNotUsed) {
  Armature* figure = showFigure();
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { _helper.addBoneEvent(&scene(), figure, "tail", {}); }, "The Bone is nullptr"},
      {[&] { _helper.changeSkinWithScale(figure, "tail", Node::create(), 2); }, "The Bone is nullptr"},
      {[&] { _helper.changeBoneSkin(nullptr, "face", "red.png"); }, "The Armature is nullptr"},
      {[&] { _helper.hideBone(nullptr, "face"); }, "Armature can not be nullptr!"},
      {[&] { EXPECT_EQ(_helper.getScaleSprite(nullptr, 1), nullptr); }, "getScaleSprite"},
      {[&] { _helper.addWidgetEvent(Layout::create(), "ghost", {}); }, "ghost"},
      {[&] { _helper.changeBoneSkin(&scene(), "ghost", "child", "red.png"); }, "ghost/child"},
  };
  for (const auto& [operation, line] : cases) {
    // Forgets earlier lines, so a case cannot pass on a message logged by the one before.
    device().forgetEvents();
    operation();
    EXPECT_TRUE(hasLogged(line)) << line;
  }
  // These calls also find nothing to work on but stay silent. A missing tail is logged when an
  // event or a scaled skin is asked for, and not when it is hidden or given a picture.
  device().forgetEvents();
  _helper.addBoneEvent(&scene(), figure, "bare", {});
  _helper.changeBoneSkin(figure, "tail", "red.png");
  _helper.hideBone(figure, "tail");
  EXPECT_THAT(device().textsOf("log"), IsEmpty());
  // The figure is still the scene's one child, so the refused events have left no node behind.
  EXPECT_EQ(scene().getChildren().size(), 1U);
}

TEST_F(CommonHelperTest, AChainPlaysUpToAMarkerOfTheSameLetters) {
  Armature* figure = showFigure();
  // Put together at run time, so its address differs from that of any literal. The chain must
  // compare the letters to find its end, and c after the marker is not played.
  const std::string marker = std::string("Sequence") + "End";
  _helper.sequenceAniamtions(figure, "b", "a", marker.c_str(), "c");
  std::vector<std::string> played;
  // Goes on frame by frame and notes an animation only when it changes. The empty name at the end
  // shows that nothing plays after the last one.
  for (int i = 0; i < 60; ++i, frame()) {
    if (played.empty() || played.back() != figure->getCurrentAnimation())
      played.push_back(figure->getCurrentAnimation());
  }
  EXPECT_THAT(played, ElementsAre("b", "a", ""));
  EXPECT_THAT(device().textsOf("log"),
              ElementsAre("b = b, t = 0, size = 1", "b = b, t = 1, size = 1", "a = a, t = 0, size = 0"));
}

TEST_F(CommonHelperTest, OnlyADelayWithoutANodeOutlivesItsScene) {
  std::vector<std::string> calls;
  const auto note = [&calls](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
  Node* node = show(Node::create());
  _helper.delayInvoked(0.1f, note("early"), node);
  _helper.delayInvoked(0.5f, note("late"), node);
  for (int twice = 0; twice < 2; ++twice) {
    // Both rounds start from the same random numbers, so ids drawn from them could come out equal.
    // Both delays must still run.
    srand48(1);
    EXPECT_EQ(_helper.delayInvoked(0.5f, note("free")).size(), 36U);
  }
  wait(0.4f);
  EXPECT_THAT(calls, ElementsAre("early"));
  // The scene goes at 0.4 seconds, before the delays of 0.5 are due. The one tied to a node goes
  // with it, and the two without a node still fire.
  Director::getInstance().replaceScene(Scene::create());
  wait(2);
  EXPECT_THAT(calls, ElementsAre("early", "free", "free"));
}

TEST_F(CommonHelperTest, DebugToolsWorkOnlyWhenSwitchedOn) {
  Sprite* moved = show(Sprite::create("red.png"), Vec2{500, 200});
  moved->setName("hat");
  Sprite* scaled = show(Sprite::create("red.png"), Vec2{300, 700});
  int entered = 0;
  const auto useTools = [&] {
    // The tools are set up anew on each call, so the same gestures can be played with debugging
    // off and then on.
    _helper.debugRect({{10, 20}, {30, 40}}, nullptr);
    _helper.debugEnter({300, 400}, &scene(), [&entered] { ++entered; });
    _helper.debugPosition(moved, {500, 100});
    _helper.debugScale(scaled, 0.25f);
    drag({15, 25}, {20, 35}, 1);
    tap({345, 445});
    drag({500, 200}, {510, 200}, 1);
    tap({265, 700});
  };
  useTools();
  EXPECT_EQ(entered, 0);
  EXPECT_THAT(device().textsOf("log"), IsEmpty());

  _helper.setDebugModel(true);
  useTools();
  // Scaled to 0.75, the sprite reaches from 262.5 to 337.5. The tap at 265 was left of its middle
  // and took 0.25 off, and this one, on the right, adds it again.
  tap({326, 700});
  // One and not two: the tool asked for while debugging was off has not come to life since.
  EXPECT_EQ(entered, 1);
  // The drag moves the rect by (5, 10), from (10, 20) to (15, 30). The hat is logged relative to
  // the point given, 510 - 500 and 200 - 100.
  EXPECT_THAT(device().textsOf("log"),
              ElementsAre("Rect(15.0, 30.0, 30.0, 40.0);", "hat: Vec2(10.00f, 100.00f)",
                          "scaleX:0.750000, scaleY:0.750000", "scaleX:1.000000, scaleY:1.000000"));
}

}  // namespace
}  // namespace velmaroth
