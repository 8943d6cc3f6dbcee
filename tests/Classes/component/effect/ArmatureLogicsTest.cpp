/*
 * Carries tools over a small armature and checks what each logic leaves behind: bubbles, paint,
 * faded areas or eye masks. A test takes a tool by the name of its logic, moves it with simulated
 * touches, and then reads the logic's results, the pixels and the names announced by kLogicDone
 * events. Canvases and eyes are shared through ToolManager, so one tool can go on with or wipe
 * what another has made. The same logics are also run on a skeleton, where most have nothing to
 * work on.
 */
#include <set>

#include "Classes/component/depends/Bones.h"
#include "Classes/component/effect/ArmatureLogics.h"
#include "Classes/component/effect/LogicEyeMask_1.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/tools/LogicData.h"
#include "framework/tools/ToolManager.h"
#include "tests/Classes/SmallArmature.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kToolPlace{500, 100};
// The cheek covers x 100 to 200 and the chin, in front of it, x 150 to 250.
constexpr Vec2 kOnCheek{120, 700};
constexpr Vec2 kOnChin{230, 700};

class ArmatureLogicsTest : public ArmatureTest {
 protected:
  ArmatureLogicsTest() {
    writePicture("brush.png", {20, 20}, kSolidWhite);
    writePicture("eraser.png", {20, 20}, kClear);
    writePicture("makeup/rouge/1.png", {100, 100}, kRed);
    writePicture("makeup/rouge/2.png", {100, 100}, kGreen);
    ToolManager::getInstance()->registerManager(_table, 0);
  }
  // The manager is a singleton, so whatever a test has left in it would reach the next one.
  ~ArmatureLogicsTest() override { ToolManager::getInstance()->clear(true); }

  /// Puts a tool on the table, in place of the last one.
  template <class Logic = OperateLogic>
  Logic& take(const std::string& logic, const std::string& bones, const std::string& target = "red.png",
              const std::string& brush = "brush.png") {
    ToolRow row;
    row.defaultImg = row.selectImg = "white.png";
    row.useImg = "red.png";
    row.effects = _effects;
    row.logic = logic;
    row.bean.model = _model;
    row.bean.boneName = bones;
    row.bean.brushPath = brush;
    row.bean.targetPath = target;
    if (_tool) _tool->removeFromParent();
    // Lets the old tool and its logic go before the new one is made.
    frame();
    _tool = show(Tool::create(row), kToolPlace);
    ToolManager::getInstance()->registerTool(*_tool);
    // A name that yields another class makes the reference cast throw, so the test fails here
    // instead of using a wrong type.
    return dynamic_cast<Logic&>(*_tool->getLogic());
  }

  /// Carries the tool to the point, from where it is in use.
  void carryTo(Vec2 point) {
    down(kToolPlace);
    move(point);
  }
  /// Makes that many small moves at the point.
  void rub(Vec2 point, int moves = 1) {
    carryTo(point);
    // The offset alternates between 1 and 0, so that each move really changes the position. For
    // the bubble logics the count matches the results, 160 moves giving 160 bubbles; the carrying
    // move adds none.
    for (int step = 1; step <= moves; ++step) move(point + Vec2{0, static_cast<float>(step % 2)});
    up(point);
  }
  Node& display(const char* bone) const { return *_figure->getBone(bone)->getDisplayNode(); }
  // Empties the list as it reads it, so each check sees what was announced since the last one.
  std::vector<std::string> takeDone() { return std::exchange(_done, {}); }

  void useSkeleton() {
    // The slot has no attachment, so the skeleton has a cheek by name but no picture for it. Tools
    // taken from now on get this model instead of the figure.
    writeAsset("doll.json",
               R"({"bones": [{"name": "root"}], "slots": [{"name": "cheek", "bone": "root"}], "animations": []})");
    writeAsset("doll.atlas", R"({"pages": []})");
    _model = show(SkeletonAnimation::create("doll.json", "doll.atlas"));
    ASSERT_NE(_model, nullptr);
  }

  Armature* _figure = showFigure();
  // Starts as the figure and so has to be declared after it.
  Node* _model = _figure;
  Node* _table = show(Node::create());
  // Weak, because tests remove the tool themselves and the next take() has to notice.
  WeakPtr<Tool> _tool;
  PerMoment<std::string> _effects;
  std::vector<std::string> _done;
  // Declared after the list that it fills, so it is destroyed first and can never write into a
  // list that is gone.
  Subscription _subscription =
      EventDispatcher::getInstance().addCustomEventListener(kLogicDone, [this](EventCustom& event) {
        EXPECT_EQ(event.getUserData<LogicData>()->tool, _tool.get());
        _done.push_back(event.getUserData<LogicData>()->name);
      });
};

TEST_F(ArmatureLogicsTest, BubblesRiseOnlyWhereTheBonesPictureShows) {
  // The face is drawn at twice its size from (200, 400); only `MyLogic_1` reckons with that.
  const std::tuple<const char*, Vec2, bool> cases[] = {
      {"MyLogic_1", {290, 590}, true},  {"MyLogic_1", {310, 500}, false}, {"MyLogic_1", {190, 500}, false},
      {"MyLogic_1", {250, 610}, false}, {"MyLogic_5", {240, 490}, true},  {"MyLogic_5", {260, 490}, false},
      {"MyLogic_5", {320, 450}, false}, {"Logic_3", {240, 490}, true},
  };
  for (const auto& [name, point, bubbles] : cases) {
    const auto& results = take(name, "face").getResults();
    rub(point);
    ASSERT_EQ(results.size(), bubbles ? 1U : 0U) << name << " at " << point.x << ", " << point.y;
    if (bubbles) {
      EXPECT_THAT(results[0]->getWorldBox().centre(), isNear(point));
    }
    // The bone is announced even where no bubble could be made.
    EXPECT_THAT(takeDone(), ElementsAre("face"));
  }
}

TEST_F(ArmatureLogicsTest, OneBubbleLogicStopsAt151AndTheOtherBubblesOnEveryMove) {
  const auto& capped = take("MyLogic_1", "face").getResults();
  rub({240, 490}, 500);
  // The cap ends the bubbles long before the 500 moves do.
  EXPECT_EQ(capped.size(), 151U);
  std::set<long> hundredths;
  for (const auto& bubble : capped) hundredths.insert(std::lround(bubble->getScale() * 100));
  // Scales go from 0.5 to 1.4 in tenths, and 151 bubbles are enough for all ten to turn up.
  EXPECT_THAT(hundredths, ElementsAre(50, 60, 70, 80, 90, 100, 110, 120, 130, 140));

  const auto& endless = take("MyLogic_5", "face").getResults();
  rub({240, 490}, 160);
  EXPECT_EQ(endless.size(), 160U);
}

TEST_F(ArmatureLogicsTest, AMissingBoneOrPictureMakesNothing) {
  for (const auto& [name, bone, target, line] :
       {std::tuple{"MyLogic_1", "tail", "red.png", "操作逻辑的中的骨骼名称有误"},
        {"MyLogic_5", "tail", "red.png", "dataRefresh"},
        {"MyLogic_4", "tail", "rouge", "tail"},
        {"MyLogic_e1", "bare", "red.png", "bare"}}) {
    // Without this, a line logged for the previous tool could satisfy the check below.
    device().forgetEvents();
    const auto& results = take(name, bone, target).getResults();
    rub({240, 490});
    EXPECT_THAT(results, IsEmpty()) << name;
    EXPECT_TRUE(hasLogged(line)) << name;
  }
  // The bone exists this time, but the picture for the bubble does not.
  const auto& results = take("MyLogic_5", "face", "no bubble.png").getResults();
  rub({240, 490});
  EXPECT_THAT(results, IsEmpty());
}

class BubbleClearingTest : public ArmatureLogicsTest {
 protected:
  /// Twelve bubbles lie on the jet to (300, 400), and one beside it.
  template <class Logic>
  void expectTenBurstPerCheck(const char* name, float interval) {
    auto& logic = take<Logic>(name, "cheek");
    Node* foam = show(Node::create());
    for (int i = 0; i < 13; ++i) {
      foam->addChild(Sprite::create("brush.png"));
      foam->getChildren().back()->setPosition(i == 0 ? Vec2{150, 100} : Vec2{150, 250});
    }
    // Adding the same bubbles twice must not list them twice: the counts below start from 13. Each
    // call also empties the vector it is given.
    for (int twice = 0; twice < 2; ++twice) {
      auto bubbles = foam->getChildren();
      logic.addNode(bubbles);
      EXPECT_THAT(bubbles, IsEmpty());
    }

    carryTo({300, 800});
    move({300, 400});
    wait(interval);
    // One check has passed and burst ten of 13, leaving two on the jet and the one beside it.
    EXPECT_EQ(logic.getResults().size(), 3U) << name;
    up({300, 400});
    wait(1);
    EXPECT_EQ(foam->getChildren().size(), 3U) << name << " checks only while it is held";
    carryTo({300, 400});
    // Long enough for a second check, which takes the last two on the jet; the bubble beside it
    // survives.
    wait(interval + 0.05f);
    up({300, 400});
    EXPECT_EQ(logic.getResults().size(), 1U) << name;
    // Clearing also removes the bubbles that were never hit, after a short delay.
    logic.clearResults();
    wait(0.25f);
    EXPECT_THAT(foam->getChildren(), IsEmpty()) << name;
  }
};

TEST_F(BubbleClearingTest, EachCheckBurstsTenOfTheBubblesOnTheJet) {
  expectTenBurstPerCheck<MyLogic_2>("MyLogic_2", 0.1f);
  // The first of these logics announces its bone once per hold; the two after it stay silent.
  EXPECT_THAT(takeDone(), ElementsAre("cheek", "cheek"));
  useSkeleton();
  expectTenBurstPerCheck<MyLogic_e4>("MyLogic_e4", 0.1f);
  expectTenBurstPerCheck<Logic_4>("Logic_4", 0.3f);
  EXPECT_THAT(takeDone(), IsEmpty());

  // Fifty samples towards (100, 300) step by two points, and twenty by five.
  Node* speck = Node::create();
  speck->setContentSize({1, 1});
  // The jet runs from (0, 200) here. In steps of two it has a sample at (4, 204), which meets the
  // speck; in steps of five it goes from (0, 200) to (5, 205) and passes it by.
  speck->setPosition({3.5f, 203.5f});
  EXPECT_TRUE(MyLogic_2::isCrossRect(speck, {100, 300}));
  EXPECT_FALSE(MyLogic_e4::isCrossRect(speck, {100, 300}));
}

TEST_F(BubbleClearingTest, AToolThatGoesWhileItIsHeldTakesItsChecksWithIt) {
  auto& logic = take<MyLogic_2>("MyLogic_2", "cheek");
  std::vector<RefPtr<Node>> bubbles{show(Sprite::create("brush.png"), Vec2{150, 250})};
  // Taken before addNode, which empties the vector.
  const WeakPtr<Node> bubble = bubbles[0].get();
  logic.addNode(bubbles);
  // A check made by hand while nobody holds the tool must burst nothing.
  logic.canCheckBubbles(0);
  carryTo({300, 400});
  _tool->removeFromParent();
  // Several checks would fall into this second if they outlived the tool.
  wait(1);
  up({300, 400});
  EXPECT_NE(bubble.get(), nullptr);
}

TEST_F(ArmatureLogicsTest, AnAreaIsAnnouncedOnEveryMoveAndTheFirstNameWins) {
  take("MyLogic_3", "{chin,cheek,chin,tail,bare}");
  EXPECT_TRUE(hasLogged("bone name = tail"));
  // The point lies in both areas. "cheek" is announced although "chin" comes first in the list and
  // lies in front, which agrees with alphabetical order.
  rub({175, 700}, 2);
  rub(kOnChin);
  rub({300, 100});
  EXPECT_THAT(takeDone(), ElementsAre("cheek", "cheek", "chin"));
  EXPECT_EQ(display("chin").getOpacity(), kOpaque);
}

TEST_F(ArmatureLogicsTest, AnAreaVanishesUnderOneMoveOrIsWornAwayByFive) {
  take("MyLogic_e6", "{cheek,chin}");
  // The tool leaves the chin again at once, and that short touch is enough to make it vanish.
  carryTo(kOnChin);
  move({500, 500});
  up({500, 500});
  EXPECT_EQ(display("chin").getOpacity(), 0);
  // Leaves the bone without a display; the next rub must cope with that and still announces the
  // chin.
  _figure->getBone("chin")->changeDisplay(-1);
  rub(kOnChin);

  take("Logic_6", "{cheek}");
  // Wear adds up over separate strokes: four moves leave the cheek faintly there and the fifth, in
  // a new stroke, finishes it. The cheek is announced once, not on every move.
  rub(kOnCheek, 4);
  EXPECT_GT(display("cheek").getOpacity(), 0);
  rub(kOnCheek);
  EXPECT_EQ(display("cheek").getOpacity(), 0);
  EXPECT_THAT(takeDone(), ElementsAre("chin", "chin", "cheek"));
}

TEST_F(ArmatureLogicsTest, PaintFollowsItsBoneAndANewPictureAppliesWithinTheStroke) {
  auto& logic = take<MyLogic_4>("MyLogic_4", "cheek", "rouge");
  carryTo({120, 670});
  move({120, 680});
  // Changes from the red to the green picture in mid-stroke. What is already painted stays red.
  logic.updateIndex(2);
  move({120, 730});
  up({120, 730});
  // The stroke ran along x = 120, and the checks look at x = 130 because the paint has to move
  // with the figure.
  _figure->setPosition({310, 500});
  EXPECT_THAT(pixelAt({130, 663}), looksLike(kRed));
  EXPECT_THAT(pixelAt({130, 730}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({150, 700}), looksLike(kSolidWhite));

  take("MyLogic_2", "cheek", "", "eraser.png");
  rub({130, 730});
  EXPECT_THAT(pixelAt({130, 730}), looksLike(kSolidWhite)) << "another tool rinses the same canvas";
  EXPECT_THAT(pixelAt({130, 663}), looksLike(kRed));
  // Clears the canvas of the bone, including paint from a tool that is long gone.
  take("Logic_10", "cheek", "rouge").clearResults();
  EXPECT_THAT(pixelAt({130, 663}), looksLike(kSolidWhite));
}

TEST_F(ArmatureLogicsTest, SoftPaintBuildsUpAndItsGlazeIsFainterStill) {
  const auto paintAfter = [this](const char* name, int moves) {
    auto& logic = take<SoftPaintingLogic>(name, "cheek", "rouge");
    // The canvas belongs to the bone and not to the tool, so the paint of the previous call has to
    // go first.
    logic.clearResults();
    rub(kOnCheek, moves);
    EXPECT_EQ(logic.getResults().size(), 1U);
    // The cheek begins at x = 100, so the rub at 120 is at pixel 20 of its canvas.
    return logic.getCanvases()[0]->getCanvas()->newImage()->getPixel(20, 50).a;
  };
  EXPECT_NEAR(paintAfter("MyLogic_4_s", 1), 25, 3);  // two stamps of a twentieth
  // Repeated stamps approach full cover, while the glaze stays below 40 of 255 after just as many
  // moves.
  EXPECT_GT(paintAfter("MyLogic_4_s", 20), 200);
  EXPECT_THAT(paintAfter("MyLogic_4_s_alpha", 20), testing::AllOf(testing::Gt(0), testing::Lt(40)));
}

TEST_F(ArmatureLogicsTest, FleetingPaintFadesAfterEachRubAndKeepsItsColourForTheNext) {
  take("MyLogic_e1", "cheek");
  // The second round shows that fading has not used up the colour.
  for (int twice = 0; twice < 2; ++twice) {
    carryTo(kOnCheek);
    move(kOnCheek + Vec2{1, 0});
    EXPECT_THAT(pixelAt(kOnCheek), looksLike(kRed));
    up(kOnCheek);
    wait(0.35f);
    EXPECT_THAT(pixelAt(kOnCheek), looksLike(kSolidWhite));
  }
}

TEST_F(ArmatureLogicsTest, SeveralBonesArePaintedByTheFirstRubAndErasedByTheNext) {
  // Its left half paints; as an eraser, its right half wipes.
  take("MyLogic_11", "{cheek,chin}", "red.png", writePicture("split.png", {20, 20}, {{kSolidWhite, kClear}}));
  carryTo({110, 700});
  move({245, 700});
  up({245, 700});
  EXPECT_THAT(pixelAt(kOnCheek), looksLike(kRed));
  EXPECT_THAT(pixelAt(kOnChin), looksLike(kRed));
  // The whole list is announced as one name, braces included, once for the stroke.
  EXPECT_THAT(takeDone(), ElementsAre("{cheek,chin}"));
  // The eraser is 20 wide and centred on 225, so its wiping right half covers 225 to 235 and with
  // it the checked point at 230.
  rub(kOnChin - Vec2{5, 0});
  EXPECT_THAT(pixelAt(kOnChin), looksLike(kSolidWhite));
  EXPECT_THAT(pixelAt(kOnCheek), looksLike(kRed));
}

TEST_F(ArmatureLogicsTest, OnASkeletonEveryLogicFallsBackWithoutProducingAnything) {
  struct Case {
    const char* name;
    const char* bones;
    bool complains;
    bool announces;
  };
  // The two flags say whether the logic logs that the model does not suit it, and whether it still
  // announces its bones.
  const Case cases[] = {
      {"MyLogic_1", "cheek", false, true},         {"MyLogic_5", "cheek", false, true},
      {"MyLogic_2", "cheek", true, true},          {"MyLogic_3", "{cheek}", true, false},
      {"MyLogic_4", "cheek", true, false},         {"MyLogic_4_s", "cheek", true, false},
      {"MyLogic_4_s_alpha", "cheek", true, false}, {"MyLogic_e1", "cheek", true, false},
      {"MyLogic_e4", "cheek", false, false},       {"MyLogic_e6", "{cheek}", false, false},
      {"MyLogic_11", "{cheek}", true, true},       {"LogicEyeMask_1", "{cheek,cheek}", false, false},
  };
  useSkeleton();
  for (const Case& tool : cases) {
    device().forgetEvents();
    OperateLogic& logic = take(tool.name, tool.bones);
    rub({0, 0}, 10);
    EXPECT_THAT(logic.getResults(), IsEmpty()) << tool.name;
    logic.clearResults();
    // A bool as the count gives a vector of one entry or none, so a complaint may come once at
    // most, however many moves were made.
    EXPECT_EQ(device().textsOf("log"), std::vector<std::string>(tool.complains, "传入数据与逻辑处理类所需数据不符..."))
        << tool.name;
    EXPECT_EQ(takeDone(), std::vector<std::string>(tool.announces, tool.bones)) << tool.name;
  }
  // No logic may have put a canvas or an eye into the manager.
  EXPECT_THAT(ToolManager::getInstance()->getChildren(), IsEmpty());
}

class EyeMaskTest : public ArmatureLogicsTest {
 protected:
  static constexpr Vec2 kLeftEye{350, 700};
  static constexpr Vec2 kRightEye{500, 700};
  // The tool stands at (500, 100) with one mask on either side, so a touch 20 points left or right
  // of its centre picks one of them.
  static constexpr Vec2 kLeftHalf{480, 100};
  static constexpr Vec2 kRightHalf{520, 100};

  EyeMaskTest() { _effects = {{"DefaultEyeMask_1", "none", "UsingEyeMask_1", "AfterEyeMask_1", "none"}}; }

  OperateLogic& takeMasks(const char* bones = "{left_eye,right_eye}") { return take("LogicEyeMask_1", bones); }
  void carry(Vec2 half, Vec2 point) {
    down(half);
    // Lifts the mask a little before carrying it and ends with small moves at the target, so that
    // the logic has seen it there before the release.
    for (const Vec2 step : {half + Vec2{0, 20}, point, point + Vec2{0, 1}, point}) move(step);
    up(point);
  }
  // Opacities of the left and the right mask on the tool: 255 while it lies there, 0 while it is
  // out.
  std::pair<int, int> masksOnTool() const {
    return {_tool->getChildByName(kLeftEyeMask)->getOpacity(), _tool->getChildByName(kRightEyeMask)->getOpacity()};
  }
};

TEST_F(EyeMaskTest, AMaskStaysOnAnEyeUntilTheEyeIsTapped) {
  takeMasks();
  EXPECT_TRUE(_tool->findByName<Sprite>(kRightEyeMask)->isFlippedX());
  tap(kLeftEye);
  // Either half fits either eye: the right one goes to the left eye, and the right place on the
  // tool becomes empty.
  carry(kRightHalf, kLeftEye);
  wait(0.4f);
  EXPECT_THAT(pixelAt(kLeftEye), looksLike(kRed));
  EXPECT_EQ(masksOnTool(), std::pair(255, 0));

  carry(kRightHalf, kRightEye);  // that half is empty now
  carry(kLeftHalf, kLeftEye);    // and that eye is taken
  wait(0.4f);
  EXPECT_EQ(masksOnTool(), std::pair(255, 0));
  carry(kLeftHalf, kRightEye);
  EXPECT_THAT(takeDone(), ElementsAre("left_eye", "right_eye"));

  // The touch begins on the eye but moves away, so it is not a tap and the mask stays.
  drag(kLeftEye, {350, 800}, 1);
  EXPECT_EQ(display("left_eye").getOpacity(), kOpaque);
  tap(kLeftEye);
  wait(0.4f);
  EXPECT_THAT(pixelAt(kLeftEye), looksLike(kSolidBlack));
  // The mask goes back to the half that it came from, the right one. The left half is still on the
  // right eye.
  EXPECT_EQ(masksOnTool(), std::pair(0, 255));
  EXPECT_THAT(_tool->getUseSprite()->getPosition(), isNear(_tool->getOriginUse()));
  // The lids stay shut while one eye still has its mask, and open with the last one below.
  EXPECT_EQ(display("close_eye").getOpacity(), kOpaque);
  // The lids may show any picture, not only the armature's own.
  bones::showDisplay(*_figure->getBone("close_eye"), Sprite::create("white.png"));
  tap(kRightEye);
  EXPECT_EQ(display("close_eye").getOpacity(), 0);
}

TEST_F(EyeMaskTest, ASecondFingerOnAnEyeDoesNotLoseTheMaskInTheHand) {
  takeMasks();
  carry(kLeftHalf, kLeftEye);
  down(kRightHalf);
  move(kRightHalf + Vec2{0, 20});
  // The left eye is tapped with a second finger while the right mask is in the hand. The tap must
  // not take the mask off the eye, and the held mask still returns to the tool.
  down(kLeftEye, 1);
  up(kLeftEye, 1);
  up(kRightHalf);
  wait(0.4f);
  EXPECT_EQ(masksOnTool(), std::pair(0, 255));
  EXPECT_EQ(display("left_eye").getOpacity(), kOpaque);
}

TEST_F(EyeMaskTest, ClearingReturnsTheMasksEvenOneThatWasCaughtOnItsWayBack) {
  OperateLogic& logic = takeMasks();
  // Released over no eye, so the mask sets off for the tool.
  carry(kLeftHalf, {100, 300});
  wait(0.1f);
  // It is caught again before it has arrived. The end of the first return must not put it back on
  // the tool while it lies on the eye.
  carry(kLeftHalf, kLeftEye);
  wait(0.4f);
  EXPECT_EQ(masksOnTool(), std::pair(0, 255));

  logic.clearResults();
  wait(0.55f);
  // Clearing empties the eye and fills both places on the tool, without any tap.
  EXPECT_EQ(display("left_eye").getOpacity(), 0);
  EXPECT_EQ(masksOnTool(), std::pair(255, 255));
}

TEST_F(EyeMaskTest, EyesAreBuiltOnceAndOnlyFromTwoRealBones) {
  const auto& eyes = ToolManager::getInstance()->getChildren();
  // One name, a list without braces, an unknown bone and a bone without a picture: each must leave
  // the eyes unbuilt and the carry without effect.
  for (const char* bones : {"{left_eye}", "left_eye", "{left_eye,tail}", "{bare,right_eye}"}) {
    takeMasks(bones);
    carry(kLeftHalf, kLeftEye);
    EXPECT_THAT(eyes, IsEmpty()) << bones;
  }
  EXPECT_THAT(takeDone(), IsEmpty());

  // A strong reference keeps this logic alive when the next take() removes its tool.
  RefPtr<OperateLogic> first = &takeMasks();
  takeMasks("{cheek,chin}");
  EXPECT_EQ(eyes.size(), 2U);
  // The eyes are still those of the first logic, although the second named cheek and chin.
  EXPECT_EQ(LogicEyeMask_1::isInRect(kRightEye), "right_eye");
  first = nullptr;
  // The eyes go with the logic that built them, even though the second tool is still on the table.
  EXPECT_THAT(eyes, IsEmpty());
  EXPECT_EQ(LogicEyeMask_1::isInRect(kRightEye), "no_rect");
}

}  // namespace
}  // namespace velmaroth
