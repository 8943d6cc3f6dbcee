// The effects of a bottle. Its normal sprite is the bottle at rest, its select sprite the lid, and its use sprite the
// bottle in the hand.
#include "engine/action/Actions.h"
#include "framework/tools/Effect.h"
#include "framework/tools/Tool.h"

namespace velmaroth {
namespace {

constexpr float kBottleSeconds = 0.3f;
constexpr float kBottleTilt = -15;
constexpr float kLidSeconds = 0.5f;
constexpr float kLidHeight = 100;
constexpr Vec2 kLidAside{50, -40};
constexpr Vec2 kLidPivot{0.5f, 0.736f};
constexpr int kLidOffTag = 1;

/// Where the lid's anchor is when its picture sits on the bottle, so that changing the anchor does not make it jump.
Vec2 lidHome(const Tool& tool) {
  const Sprite* lid = tool.getSelectSprite();
  return tool.getOriginSelect() + lid->getContentSize().at(lid->getAnchorPoint() - kAnchorMiddle);
}

void seatLid(Tool& tool, Vec2 anchor) {
  tool.getSelectSprite()->setAnchorPoint(anchor);
  tool.getSelectSprite()->setPosition(lidHome(tool));
  tool.getSelectSprite()->setRotation(0);
}

ActionPtr lidOff() {
  return spawn({rotateBy(kLidSeconds, 360), jumpBy(kLidSeconds, kLidAside, kLidHeight, 1)});
}

/// Unlocks the tool at its end.
ActionPtr lidBack(Tool& tool) {
  const auto close = [&tool] {
    seatLid(tool, kAnchorMiddle);
    tool.setActionLock(false);
  };
  return sequence(
      {spawn({rotateBy(kLidSeconds, -360), jumpTo(kLidSeconds, lidHome(tool), kLidHeight, 1)}), call(close)});
}

void stand(Tool& tool) {
  tool.getNormalSprite()->setVisible(true);
  tool.getSelectSprite()->setVisible(true);
  tool.saveOriginPos();
}

void standBeforeLid(Tool& tool) {
  tool.getNormalSprite()->setLocalZOrder(tool.getSelectSprite()->getLocalZOrder() + 1);
  stand(tool);
}

void uncork(Tool& tool) {
  Sprite* held = tool.getUseSprite();
  tool.stopToolAction();
  held->setOpacity(kOpaque);
  held->setVisible(true);
  tool.getNormalSprite()->setVisible(false);
  seatLid(tool, kLidPivot);
  tool.getSelectSprite()->runAction(lidOff(), kLidOffTag);
  held->runAction(spawn({tool.moveToFinger(kBottleSeconds), rotateTo(kBottleSeconds, kBottleTilt)}));
}

void putBack(Tool& tool) {
  Sprite* held = tool.getUseSprite();
  Sprite* lid = tool.getSelectSprite();
  tool.setActionLock(true);
  held->stopAllActions();
  const auto land = [&tool] {
    tool.getNormalSprite()->setVisible(true);
    tool.getUseSprite()->setVisible(false);
  };
  held->runAction(
      sequence({spawn({moveTo(kBottleSeconds, tool.getOriginUse()), rotateTo(kBottleSeconds, 0)}), call(land)}));
  lid->runAction(lid->isRunningAction(kLidOffTag) ? sequence({delay(kLidSeconds), lidBack(tool)}) : lidBack(tool));
}

void flipLid(Tool& tool) {
  tool.setActionLock(true);
  seatLid(tool, kLidPivot);
  tool.getSelectSprite()->runAction(sequence({lidOff(), lidBack(tool)}));
}

const CreateDynamic kEffects[] = {
    {"DefaultBottleLogic_1", EffectOf<stand>::createRuntime},
    {"DefaultBottleLogic_2", EffectOf<standBeforeLid>::createRuntime},
    {"UsingBottleLogic_1", EffectOf<uncork>::createRuntime},
    {"AfterBottleLogic_1", EffectOf<putBack>::createRuntime},
    {"ClickBottleLogic_1", EffectOf<flipLid>::createRuntime},
};

}  // namespace
}  // namespace velmaroth
