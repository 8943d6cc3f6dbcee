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

void stand(Tool& tool) {
  tool.getNormalSprite()->setVisible(true);
}

void lift(Tool& tool) {
  tool.getNormalSprite()->setVisible(false);
  tool.getUseSprite()->setVisible(true);
  tool.getUseSprite()->runAction(tool.moveToFinger(kLiftSeconds));
}

void flyHome(Tool& tool) {
  tool.setActionLock(true);
  tool.getUseSprite()->stopAllActions();
  const auto land = [&tool] {
    tool.getUseSprite()->setVisible(false);
    stand(tool);
    tool.setActionLock(false);
  };
  tool.getUseSprite()->runAction(sequence({moveTo(kReturnSeconds, tool.getOriginUse()), call(land)}));
}

/// Takes no lock, so that a tool which only opens something answers every tap.
void hop(Tool& tool) {
  Sprite* normal = tool.getNormalSprite();
  normal->stopAllActions();
  normal->runAction(jumpTo(kHopSeconds, tool.getOriginDefault(), kHopHeight, 1));
}

const CreateDynamic kEffects[] = {
    {"DefaultPlain", EffectOf<stand>::createRuntime},
    {"UsingPlain", EffectOf<lift>::createRuntime},
    {"AfterPlain", EffectOf<flyHome>::createRuntime},
    {"ClickPlain", EffectOf<hop>::createRuntime},
};

}  // namespace
}  // namespace velmaroth
