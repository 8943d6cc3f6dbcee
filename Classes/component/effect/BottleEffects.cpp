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

void standClosed(Tool& tool) {
  tool.getNormalSprite()->setVisible(true);
  tool.getSelectSprite()->setVisible(true);
  tool.saveOriginPos();
}

struct DefaultBottleLogic_1 final : Creatable<DefaultBottleLogic_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override { standClosed(*tool); }
};

/// The bottle is drawn over its lid.
struct DefaultBottleLogic_2 final : Creatable<DefaultBottleLogic_2, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    tool->getNormalSprite()->setLocalZOrder(tool->getSelectSprite()->getLocalZOrder() + 1);
    standClosed(*tool);
  }
};

/// The lid spins off, and the bottle goes to the finger.
struct UsingBottleLogic_1 final : Creatable<UsingBottleLogic_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    Sprite* held = tool->getUseSprite();
    tool->stopToolAction();
    held->setOpacity(kOpaque);
    held->setVisible(true);
    tool->getNormalSprite()->setVisible(false);
    seatLid(*tool, kLidPivot);
    tool->getSelectSprite()->runAction(lidOff(), kLidOffTag);
    held->runAction(spawn({tool->moveToFinger(kBottleSeconds), rotateTo(kBottleSeconds, kBottleTilt)}));
  }
};

/// Both go home; a lid that is still flying off lands first.
struct AfterBottleLogic_1 final : Creatable<AfterBottleLogic_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    Sprite* held = tool->getUseSprite();
    Sprite* lid = tool->getSelectSprite();
    tool->setActionLock(true);
    held->stopAllActions();
    const auto land = [tool] {
      tool->getNormalSprite()->setVisible(true);
      tool->getUseSprite()->setVisible(false);
    };
    held->runAction(
        sequence({spawn({moveTo(kBottleSeconds, tool->getOriginUse()), rotateTo(kBottleSeconds, 0)}), call(land)}));
    lid->runAction(lid->isRunningAction(kLidOffTag) ? sequence({delay(kLidSeconds), lidBack(*tool)}) : lidBack(*tool));
  }
};

/// Flips the lid off and back.
struct ClickBottleLogic_1 final : Creatable<ClickBottleLogic_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    tool->setActionLock(true);
    seatLid(*tool, kLidPivot);
    tool->getSelectSprite()->runAction(sequence({lidOff(), lidBack(*tool)}));
  }
};

const CreateDynamic kEffects[] = {
    {"DefaultBottleLogic_1", DefaultBottleLogic_1::createRuntime},
    {"DefaultBottleLogic_2", DefaultBottleLogic_2::createRuntime},
    {"UsingBottleLogic_1", UsingBottleLogic_1::createRuntime},
    {"AfterBottleLogic_1", AfterBottleLogic_1::createRuntime},
    {"ClickBottleLogic_1", ClickBottleLogic_1::createRuntime},
};

}  // namespace
}  // namespace velmaroth
