/*
 * Plays touches and tool moments on standing tools and checks where their parts lie, how they are
 * turned, how strongly they show and whether the tool is locked. A tool gets its motion from
 * effects chosen by name, one for each moment, so the tests combine names, let time pass and
 * compare the result with the tool at rest or with fixed values. The last test reads the real tool
 * tables and asks the factory for the classes they name.
 */
#include <random>

#include "framework/tools/Effect.h"
#include "tests/Classes/GameTest.h"
#include "tests/framework/ToolBench.h"

namespace velmaroth {
namespace {

using Effects = std::array<std::string, 5>;

// The position in the list decides the moment: the first name arranges the tool, the third runs in
// use, the fourth afterwards and the fifth on a click.
const Effects kBottle{"DefaultBottleLogic_1", "none", "UsingBottleLogic_1", "AfterBottleLogic_1", "ClickBottleLogic_1"};
const Effects kMasks{"DefaultEyeMask", "none", "UsingEyeMask", "AfterEyeMask", "ClickEyeMask"};

Effects shadow(const char* byDefault, const char* inUse, const char* onClick) {
  return {byDefault, "none", inUse, "MyAfterShadow_4", onClick};
}

class ToolEffectTest : public ToolBench {
 protected:
  /// The masks of design n are 10 n points wide.
  void writeMasks() {
    for (int design = 1; design <= 4; ++design) {
      for (const int side : {1, 2}) {
        writePicture(format("spa/eye_mask%d_s%d.png", design, side), {10.f * design, 10}, kBlue);
      }
    }
  }

  /// Where and how strongly each part of the tool shows. The use sprite may stay or go once it is home.
  static std::string looksOf(const Tool& tool) {
    // Two equal strings mean that the tool looks and behaves the same, so one comparison covers
    // the lock and the parts together.
    std::string looks = tool.isActionLock() ? "locked" : "free";
    for (const auto& part : tool.getChildren()) {
      // The middle of the box is compared and not the position, so a part whose anchor point has
      // changed but which still covers the same place counts as unmoved.
      const Vec2 middle = part->getBoundingBox().centre();
      // The remainder makes full turns vanish: 360 reads as 0 and 350 as -10.
      looks += format(", %ld %ld turned %ld", std::lround(middle.x), std::lround(middle.y),
                      std::lround(std::remainder(part->getRotation(), 360.f)));
      // A hidden part and a fully transparent one both read as 0, since neither can be seen.
      if (part != tool.getUseSprite()) looks += format(" at %d", part->isVisible() ? part->getOpacity() : 0);
    }
    return looks;
  }
};

TEST_F(ToolEffectTest, NoOrderOfTapsAndDragsLeavesAToolFadedDisplacedOrLocked) {
  writeMasks();
  // A fixed seed gives the same gestures on each run, so a failing round can be repeated.
  std::mt19937 random(1);
  for (const Effects& effects : {
           kBottle,
           kMasks,
           Effects{"DefaultPlain", "none", "UsingPlain", "AfterPlain", "ClickPlain"},
           shadow("DefaultBottleLogic_1", "MyUsingShadow_3", "MyClickShadow_1"),
           shadow("DefaultBottleLogic_2", "MyUsingShadow_6", "MyClickShadow_1"),
           shadow("DefaultShadow_8", "MyUsingShadow_3_ext", "ClickShadow_1_1"),
           shadow("DefaultShadow_8", "MyUsingShadow_11", "ClickShadow_2_1"),
       }) {
    ToolRow row = rowWith(effects);
    if (effects != kMasks) row.dragPoint = {0.5f, 0.35f};
    Tool& tool = stand(row);
    const std::string atRest = looksOf(tool);
    for (int round = 0; round < 12; ++round) {
      for (int gesture = 0; gesture < 3; ++gesture) {
        const bool drags = random() % 2 == 0;
        // About half of the gestures are taps. A drag is held for 0 to 0.6 seconds, one gesture in
        // four is cancelled, and the next follows after 0 to 0.7 seconds, so it can begin while an
        // effect is still running.
        down(kHome);
        if (drags) move(kAway);
        if (drags) wait(0.1f * static_cast<float>(random() % 7));
        random() % 4 == 0 ? cancel() : up(drags ? kAway : kHome);
        wait(0.1f * static_cast<float>(random() % 8));
      }
      // Lets the last effect finish. A bottle let go after a short hold stays locked for about a
      // second.
      wait(1.1f);
      // Stops at the first difference, because later rounds would start from a tool that is
      // already out of place.
      ASSERT_EQ(looksOf(tool), atRest) << effects[2] << " and " << effects[4] << ", round " << round;
    }
    tool.removeFromParent();
    // The next set of effects is tried at the same place, so the old tool must be neither touched
    // nor managed any more.
    manager().clear(false);
  }
}

TEST_F(ToolEffectTest, EachKindOfToolIsHeldAtItsOwnAngleAndLeavesItsOwnPartsBehind) {
  // The tilt is in degrees. The two flags tell whether the normal and the select sprite still show
  // at home while the use sprite is carried.
  struct Case {
    const char* effect;
    float tilt;
    bool leavesNormal;
    bool leavesSelect;
  };
  const auto shows = [](const Sprite* sprite) { return sprite->isVisible() && sprite->getOpacity() > 0; };
  for (const Case& held : {Case{"MyUsingShadow_3", 30, true, false}, Case{"MyUsingShadow_3_ext", 30, false, false},
                           Case{"MyUsingShadow_11", -90, false, false}, Case{"MyUsingShadow_6", -5, true, false},
                           Case{"UsingBottleLogic_1", -15, false, true}}) {
    SCOPED_TRACE(held.effect);
    manager().clear(false);
    const Tool& tool = stand(rowWith({"DefaultBottleLogic_1", "none", held.effect}));
    carry(tool, kAway);
    // The turn must be over by now, as the angle is compared to a hundredth of a degree.
    wait(0.4f);
    EXPECT_THAT(tool.getUseSprite()->getWorldBox().centre(), isNear(kAway));
    EXPECT_NEAR(tool.getUseSprite()->getRotation(), held.tilt, 0.01f);
    EXPECT_TRUE(shows(tool.getUseSprite()));
    EXPECT_EQ(shows(tool.getNormalSprite()), held.leavesNormal);
    EXPECT_EQ(shows(tool.getSelectSprite()), held.leavesSelect);
    up(kAway);
  }

  Tool& untouched = stand(rowWith({"none", "none", "MyUsingShadow_6"}));
  // Here the effect runs without a touch. The use sprite then stands at 45 degrees, where the
  // carried tool above was held at -5.
  ToolManager::executeEffect(&untouched, ToolMoment::Using);
  wait(0.2f);
  EXPECT_NEAR(untouched.getUseSprite()->getRotation(), 45, 0.01f);
}

TEST_F(ToolEffectTest, ALidThatIsStillFlyingOffLandsBeforeItComesBack) {
  const Tool& bottle = stand(rowWith(kBottle));
  // Seconds held, then seconds locked after the release, checked 0.1 before and 0.1 after. The
  // shorter hold locks for longer, 1 second against 0.5, because the lid must first finish flying
  // off.
  for (const auto& [heldFor, lockedFor] : {std::pair{0.2f, 1.f}, std::pair{0.6f, 0.5f}}) {
    carry(bottle, kAway);
    wait(heldFor);
    up(kAway);
    wait(lockedFor - 0.1f);
    EXPECT_TRUE(bottle.isActionLock());
    wait(0.2f);
    EXPECT_FALSE(bottle.isActionLock());
    // The flight may change the anchor point, and one left changed would shift the lid in the next
    // flight.
    EXPECT_EQ(bottle.getSelectSprite()->getAnchorPoint(), kAnchorMiddle);
  }
}

TEST_F(ToolEffectTest, ALidStartsItsFlightFromWhereItSits) {
  Tool& bottle = stand(rowWith(kBottle));
  ToolManager::executeEffect(&bottle, ToolMoment::Click);
  // Read without any wait, so a jump at the very start of the effect would show.
  EXPECT_THAT(bottle.getSelectSprite()->getWorldBox().centre(), isNear(kHome));
}

TEST_F(ToolEffectTest, DefaultEffectsArrangeAToolAndSomeKeepItMoving) {
  const Tool& bottle = stand(rowWith({"DefaultBottleLogic_2"}));
  EXPECT_EQ(bottle.getNormalSprite()->getLocalZOrder(), bottle.getSelectSprite()->getLocalZOrder() + 1);
  EXPECT_THAT(stand(rowWith({"DefaultShadow_8"})).getOriginSelect(), isNear({70, 50}));

  const Tool& beckoning = stand(rowWith({"DefaultShadow_8_action"}));
  const Tool& next = stand(rowWith({"DefaultNext_Scale"}));
  // Both tools stand before this wait, so the beckoning one has been moving for 3 + 4.125 = 7.125
  // seconds when its sprites are read.
  wait(3);
  EXPECT_NEAR(next.getNormalSprite()->getScale(), 0.85f, 0.01f);
  wait(4.125f);
  EXPECT_THAT(beckoning.getUseSprite()->getPosition(), isNear({57, 80}, 1));
  EXPECT_THAT(beckoning.getSelectSprite()->getPosition(), isNear({57, 20}, 1));
}

TEST_F(ToolEffectTest, MaskToolsTakeTheDesignsInTurnAndGiveUpTheMaskOnTheTouchedSide) {
  writeMasks();
  std::vector<Tool*> tools;
  // There are four designs, so the fifth tool gets the first one again. The width tells which
  // design a tool holds.
  for (const float width : {10.f, 20.f, 30.f, 40.f, 10.f}) {
    tools.push_back(&stand(rowWith(kMasks)));
    EXPECT_EQ(tools.back()->getChildByTag(2)->getContentSize().width, width);
  }
  // The middle itself belongs to side 2, and one point to its left to side 1. The other side is 3
  // - taken, and in the second round that is the mask taken in the first, which must be opaque
  // again.
  for (const auto& [x, taken] : {std::pair{kHome.x, 2}, std::pair{kHome.x - 1, 1}}) {
    carry(*tools[0], {x, 500});
    EXPECT_EQ(tools[0]->getChildByTag(taken)->getOpacity(), 0);
    EXPECT_EQ(tools[0]->getChildByTag(3 - taken)->getOpacity(), kOpaque);
    up({x, 500});
  }
}

TEST_F(ToolEffectTest, AClickEffectWithNothingToMoveDoesNotLockTheTool) {
  // Stood before the mask pictures are written, so its click has no masks to move.
  const Tool& bare = stand(rowWith(kMasks));
  drag(kHome, kAway, 3);
  tap(bare);
  EXPECT_FALSE(bare.isActionLock());

  writeMasks();
  const Tool& faint = stand(rowWith(kMasks), {300, 100});
  // An opacity of 200 is still too faint for the click to move a mask. At 201 one side is enough
  // to lock the tool.
  for (const int side : {1, 2}) faint.getChildByTag(side)->setOpacity(200);
  tap(faint);
  EXPECT_FALSE(faint.isActionLock());
  faint.getChildByTag(2)->setOpacity(201);
  tap(faint);
  EXPECT_TRUE(faint.isActionLock());

  const Tool& hidden = stand(rowWith({"DefaultPlain", "none", "none", "none", "ClickShadow_2_1"}), {500, 100});
  tap(hidden);
  EXPECT_FALSE(hidden.isActionLock());
}

class ToolTablesTest : public GameTest {};

// A name that nobody registered leaves its tool without motion or without effect on the model, and says so only in the
// log.
TEST_F(ToolTablesTest, EveryEffectAndLogicThatTheTablesOrTheToolFamiliesNameIsBuilt) {
  // The names used by the tool families are listed by hand, so they are checked even if no table
  // row mentions them.
  std::vector<std::string> effects{"DefaultBottleLogic_1",   "DefaultBottleLogic_2", "UsingBottleLogic_1",
                                   "AfterBottleLogic_1",     "ClickBottleLogic_1",   "DefaultShadow_8",
                                   "DefaultShadow_8_action", "DefaultEyeMask",       "UsingEyeMask",
                                   "AfterEyeMask",           "ClickEyeMask",         "DefaultNext_Scale",
                                   "ClickShadow_1_1",        "ClickShadow_2_1",      "Click_Switch_1",
                                   "MyUsingShadow_3",        "MyAfterShadow_4",      "MyUsingShadow_3_ext",
                                   "MyUsingShadow_11",       "MyClickShadow_1",      "MyUsingShadow_6"};
  std::vector<std::string> logics;
  for (const char* table : {"makeup/tool/MakeConfig1076.csv", "hairspa/hairspa.csv"}) {
    const std::vector<ToolRow> rows = readToolTable(table);
    // An empty table would add no names and let the test pass without checking anything.
    EXPECT_FALSE(rows.empty()) << table;
    for (const ToolRow& row : rows) {
      effects.insert(effects.end(), row.effects.values.begin(), row.effects.values.end());
      logics.push_back(row.logic);
    }
  }
  // A moment without an effect, or a tool without a logic, is written as none or left empty, and
  // there is no class to look for.
  const auto isNoClass = [](const std::string& name) { return name.empty() || name == "none"; };
  std::erase_if(effects, isNoClass);
  std::erase_if(logics, isNoClass);
  for (const std::string& name : effects) {
    // The cast gives null for a null object and also for a class that is not an effect, so a logic
    // name in an effect column fails too.
    EXPECT_NE(dynamic_cast<Effect*>(RuntimeFactory::getRuntimeByName(name)), nullptr) << name;
  }
  for (const std::string& name : logics) {
    EXPECT_NE(dynamic_cast<OperateLogic*>(RuntimeFactory::getRuntimeByName(name)), nullptr) << name;
  }
}

}  // namespace
}  // namespace velmaroth
