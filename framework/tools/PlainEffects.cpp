// The effects of a tool that is one picture at rest and another in the hand.
#include "engine/action/Actions.h"
#include "framework/tools/Effect.h"
#include "framework/tools/Tool.h"

namespace velmaroth {
namespace {

constexpr float kLiftSeconds = 0.15f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 24;

struct DefaultPlain final : Creatable<DefaultPlain, Effect> {
  void execute(Tool* tool, bool /*active*/) override { tool->getNormalSprite()->setVisible(true); }
};

struct UsingPlain final : Creatable<UsingPlain, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    tool->getNormalSprite()->setVisible(false);
    tool->getUseSprite()->setVisible(true);
    tool->getUseSprite()->runAction(tool->moveToFinger(kLiftSeconds));
  }
};

struct AfterPlain final : Creatable<AfterPlain, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    tool->setActionLock(true);
    tool->getUseSprite()->stopAllActions();
    const auto land = [tool] {
      tool->getUseSprite()->setVisible(false);
      tool->getNormalSprite()->setVisible(true);
      tool->setActionLock(false);
    };
    tool->getUseSprite()->runAction(sequence({moveTo(kReturnSeconds, tool->getOriginUse()), call(land)}));
  }
};

/// Takes no lock, so that a tool which only opens something answers every tap.
struct ClickPlain final : Creatable<ClickPlain, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    Sprite* normal = tool->getNormalSprite();
    normal->stopAllActions();
    normal->runAction(jumpTo(kHopSeconds, tool->getOriginDefault(), kHopHeight, 1));
  }
};

const CreateDynamic kEffects[] = {
    {"DefaultPlain", DefaultPlain::createRuntime},
    {"UsingPlain", UsingPlain::createRuntime},
    {"AfterPlain", AfterPlain::createRuntime},
    {"ClickPlain", ClickPlain::createRuntime},
};

}  // namespace
}  // namespace velmaroth
