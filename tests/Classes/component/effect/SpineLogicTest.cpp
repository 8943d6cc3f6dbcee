/*
 * Moves makeup tools over a skeleton by simulated touch and reads pixels to see what was painted
 * on its slots. The fixture writes the pictures, shows the skeleton and stands tools whose logic
 * class is chosen by name. Tools that name the same slot work on one canvas, so the order in which
 * they are made, touched and given a new picture decides what the next pixel shows.
 */
#include "Classes/component/effect/SpineLogics.h"
#include "engine/input/EventDispatcher.h"
#include "tests/framework/ToolBench.h"

namespace velmaroth {
namespace {

constexpr Vec2 kMouth{320, 600};
// Picture 1 is red above its middle and blue below. A 20 point brush held 30 off the middle covers
// 20 to 40, so a stroke along one lip stays within one colour.
constexpr Vec2 kUpperLip = kMouth + Vec2{0, 30};
constexpr Vec2 kLowerLip = kMouth - Vec2{0, 30};
constexpr Color4B kBare = kSolidBlack;

class SpineLogicTest : public ToolBench {
 protected:
  SpineLogicTest() {
    writePicture("makeup/lips/1.png", {100, 100}, {{kRed}, {kBlue}});
    writePicture("makeup/lips/2.png", {100, 100}, kGreen);
    writePicture("makeup/lips/2/5.png", {100, 100}, kSolidWhite);
    writePicture("brush.png", {20, 20}, kSolidWhite);
    writePicture("eraser.png", {40, 40}, kClear);
    for (const char* large : {"111.png", "browmask.png"}) writePicture(large, {110, 110}, kSolidWhite);
    _model = show(skeletonWith(squareSlot("mouth") + "," + squareSlot("brow")), kMouth);
  }

  Tool& toolWith(const std::string& logic, const std::string& slots = "mouth", const std::string& category = "lips") {
    ToolRow row = rowWith();
    row.logic = logic;
    row.bean.model = _model;
    row.bean.boneName = slots;
    row.bean.targetPath = category;
    // The remover gets a 40 point brush, which reaches 20 to each side of a stroke, where the
    // painting tools reach 10.
    row.bean.brushPath = logic == "SpineLogic2" ? "eraser.png" : "brush.png";
    // Counting from -40, the tools of a test stand at x 50, 140, 230 and so on, so none covers
    // another's middle.
    return stand(row, {_nextPlace += 90, 100});
  }
  template <class Logic>
  static Logic& logicOf(const Tool& tool) {
    // A logic of another class makes this reference cast throw std::bad_cast, which fails the
    // test.
    return dynamic_cast<Logic&>(*tool.getLogic());
  }
  /// A level stroke of 40 points through the point.
  void stroke(const Tool& tool, Vec2 through) {
    carry(tool, through - Vec2{20, 0});
    move(through + Vec2{20, 0});
    up(through + Vec2{20, 0});
  }

  Node* _model = nullptr;
  float _nextPlace = -40;
};

TEST_F(SpineLogicTest, AStrokeLaysThePictureUprightUnderTheToolAndOnlyInTheSlot) {
  const Tool& pencil = toolWith("SpineLogic");
  stroke(pencil, kUpperLip);
  EXPECT_THAT(pixelAt(kUpperLip), looksLike(kRed));
  // The stroke ends 20 to the side and the brush adds 10, so a point 35 to the side stays bare.
  EXPECT_THAT(pixelAt(kUpperLip + Vec2{35, 0}), looksLike(kBare));
  EXPECT_THAT(pixelAt(kLowerLip), looksLike(kBare));

  // The paint has to fade with its slot, not lie on the model by itself.
  dynamic_cast<SkeletonAnimation&>(*_model).findSlot("mouth")->alpha = 0;
  EXPECT_THAT(pixelAt(kUpperLip), looksLike(kBare));
}

TEST_F(SpineLogicTest, EveryPaintingToolPaintsWithItsOwnBrushAfterARemover) {
  const Tool& remover = toolWith("SpineLogic2", "{mouth}");
  for (const char* logic : {"SpineLogic", "SpineLogic_Ext", "SpineLogic_Ext1", "SpineLogic1", "SpineLogic3"}) {
    SCOPED_TRACE(logic);
    const Tool& tool = toolWith(logic);
    stroke(remover, kLowerLip);
    EXPECT_THAT(pixelAt(kLowerLip), looksLike(kBare));
    stroke(tool, kLowerLip);
    EXPECT_THAT(pixelAt(kLowerLip), looksLike(kBlue));
    // The remover has just cleared up to 20 above the stroke. Paint at 15 would mean that the tool
    // still used the remover's brush and not its own, which ends at 10.
    EXPECT_THAT(pixelAt(kLowerLip + Vec2{0, 15}), looksLike(kBare));
  }
}

TEST_F(SpineLogicTest, LipsAndBrowsStartOutCoveredButOnlyOnANewCanvas) {
  for (const char* logic : {"SpineLogic_Ext", "SpineLogic_Ext1"}) {
    SCOPED_TRACE(logic);
    // Without this the second logic would find the canvas of the first and not start out covered.
    ScribbleSpineNode::clearScribbleNodeInCache();
    const Tool& first = toolWith(logic);
    EXPECT_THAT(pixelAt(kMouth + Vec2{-48, 48}), looksLike(kRed));
    EXPECT_THAT(pixelAt(kMouth + Vec2{48, -48}), looksLike(kBlue));
    first.getLogic()->clearResults();
    wait(0.4f);
    // The second tool meets a canvas that already exists and was wiped, and must not cover it
    // again.
    toolWith(logic);
    EXPECT_THAT(pixelAt(kUpperLip), looksLike(kBare));
  }
}

TEST_F(SpineLogicTest, AChoiceReachesTheSharedCanvasAtOnceOrAtTheToolsNextTouch) {
  const Tool& pencil = toolWith("SpineLogic");
  const Tool& lipBrush = toolWith("SpineLogic_Ext");
  const Tool& blusher = toolWith("SpineLogic1");
  const Tool& curler = toolWith("SpineLogic3");
  // The stroke is made with the lip brush whichever tool made the choice, so a new colour shows
  // only if the choice has reached the canvas that the tools share.
  const auto colourOnCanvas = [&] {
    stroke(lipBrush, kUpperLip);
    return pixelAt(kUpperLip);
  };
  logicOf<SpineLogic>(pencil).updateIndex(2);
  EXPECT_THAT(colourOnCanvas(), looksLike(kRed));
  // The pencil's choice of picture 2 waits until the pencil itself touches the model. The blusher
  // and the curler below are never touched, so their choices must arrive at once.
  stroke(pencil, kLowerLip);
  EXPECT_THAT(colourOnCanvas(), looksLike(kGreen));
  logicOf<SpineLogic_Ext>(lipBrush).updateIndex(1);
  EXPECT_THAT(colourOnCanvas(), looksLike(kRed));
  logicOf<SpineLogic1>(blusher).updateIndex(2);
  EXPECT_THAT(colourOnCanvas(), looksLike(kGreen));
  logicOf<SpineLogic3>(curler).updateIndex(2, 5);
  EXPECT_THAT(colourOnCanvas(), looksLike(kSolidWhite));
}

TEST_F(SpineLogicTest, ARemoverTakesUpCanvasesAsTheyAppearAndAnnouncesItsWholeList) {
  std::vector<std::string> heard;
  const auto note = [&](EventCustom& event) {
    heard.push_back(event.getName() + event.getUserData<LogicData>()->name);
  };
  const auto onBegin = EventDispatcher::getInstance().addCustomEventListener(kLogicBegin, note);
  const auto onDone = EventDispatcher::getInstance().addCustomEventListener(kLogicDone, note);
  toolWith("SpineLogic_Ext1", "brow");
  const Tool& remover = toolWith("SpineLogic2", "{mouth,brow,nose}");
  tap(remover);
  stroke(remover, kUpperLip);
  // A tap and a stroke together bring one begin and one done, and both carry the slot list as it
  // was written, including the nose that the model lacks.
  EXPECT_THAT(heard, testing::ElementsAre("logic_begin{mouth,brow,nose}", "logic_done{mouth,brow,nose}"));
  EXPECT_THAT(pixelAt(kUpperLip), looksLike(kBare));

  toolWith("SpineLogic_Ext", "mouth");
  // A slot name without braces removes nothing, so the blue stays. The first remover, made before
  // the mouth had a canvas, then clears it.
  stroke(toolWith("SpineLogic2", "mouth"), kLowerLip);
  EXPECT_THAT(pixelAt(kLowerLip), looksLike(kBlue));
  stroke(remover, kLowerLip);
  EXPECT_THAT(pixelAt(kLowerLip), looksLike(kBare));
}

TEST_F(SpineLogicTest, AToolWithoutItsPictureSlotOrSkeletonPaintsNothing) {
  stroke(toolWith("SpineLogic_Ext", "mouth", "absent"), kUpperLip);
  EXPECT_THAT(device().textsOf("missing"), testing::Contains("makeup/absent/1.png"));
  stroke(toolWith("SpineLogic", "nose"), kUpperLip);
  EXPECT_TRUE(hasLogged("逻辑要操作的骨骼不存在：nose"));
  // Tools made from here on get a plain node in place of the skeleton.
  _model = show(Node::create());
  stroke(toolWith("SpineLogic3"), kUpperLip);
  stroke(toolWith("SpineLogic2", "{mouth}"), kUpperLip);
  EXPECT_TRUE(hasLogged("传入数据与逻辑处理类所需数据不符..."));
  // Checked last so that it also covers the first tool, whose slot exists but whose picture does
  // not.
  EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("mouth"), nullptr);
}

}  // namespace
}  // namespace velmaroth
