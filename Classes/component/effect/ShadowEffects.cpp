// The effects of a tool that leaves something behind. Its normal sprite is a holder or a shadow, its select sprite the
// tool at rest, and its use sprite the tool in the hand.
#include "engine/action/Actions.h"
#include "framework/tools/Effect.h"
#include "framework/tools/Tool.h"

namespace velmaroth {
namespace {

constexpr float kLiftSeconds = 0.15f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kBeckonSeconds = 7;
constexpr float kPulseSeconds = 1.5f;
constexpr float kUp = 30;
constexpr float kDown = -30;

constexpr int kLeftMaskTag = 1;
constexpr int kRightMaskTag = 2;
constexpr int kMasksBusyTag = 30;
constexpr int kMaskZ = 10;
constexpr int kMaskDesigns = 4;
constexpr int kFaintMask = 200;  // a mask this faint is not on the tool

struct Sprites {
  explicit Sprites(const Tool& tool)
      : normal(*tool.getNormalSprite()), select(*tool.getSelectSprite()), use(*tool.getUseSprite()) {}
  Sprite& normal;
  Sprite& select;
  Sprite& use;
};

void show(std::initializer_list<std::reference_wrapper<Sprite>> sprites) {
  for (Sprite& sprite : sprites) sprite.setVisible(true);
}

ActionPtr hopTo(Vec2 place, float height) {
  return jumpTo(0.5f, place, height, 2);
}

ActionPtr unlock(Tool& tool) {
  return call([&tool] { tool.setActionLock(false); });
}

/// Stops the tool's actions without leaving a sprite in mid-hop.
Sprites halt(Tool& tool) {
  tool.stopToolAction();
  tool.getNormalSprite()->setPosition(tool.getOriginDefault());
  tool.getSelectSprite()->setPosition(tool.getOriginSelect());
  return Sprites(tool);
}

/// Also finishes the fade-in that follows a use, which a quick tap would otherwise cut short for good.
Sprites beginClick(Tool& tool) {
  const Sprites sprites = halt(tool);
  tool.setActionLock(true);
  sprites.normal.setOpacity(kOpaque);
  sprites.select.setOpacity(kOpaque);
  return sprites;
}

void standAside(Tool& tool, float shift) {
  const auto [normal, select, use] = Sprites(tool);
  use.setPosition({tool.getContentCentre().x + shift, use.getContentSize().at(use.getAnchorPoint()).y});
  select.setAnchorPoint(use.getAnchorPoint());
  select.setPosition(use.getPosition());
  show({select, use});
}

/// The tool stands beside its shadow.
struct DefaultShadow_8 final : Creatable<DefaultShadow_8, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    standAside(*tool, 30);
    tool->getNormalSprite()->setVisible(true);
    tool->saveOriginPos();
  }
};

/// The tool stands alone, and hops now and then to be noticed.
struct DefaultShadow_8_action final : Creatable<DefaultShadow_8_action, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    standAside(*tool, 17);
    tool->getNormalSprite()->setVisible(false);
    tool->getNormalSprite()->setPosition(tool->getUseSprite()->getPosition());
    tool->saveOriginPos();
    tool->getUseSprite()->runAction(repeatForever(after(kBeckonSeconds, [tool] {
      tool->getUseSprite()->runAction(hopTo(tool->getOriginUse(), kUp));
      tool->getSelectSprite()->runAction(hopTo(tool->getOriginSelect(), kDown));
    })));
  }
};

/// Pulses for ever.
struct DefaultNext_Scale final : Creatable<DefaultNext_Scale, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    const auto [normal, select, use] = Sprites(*tool);
    normal.setVisible(true);
    select.setVisible(false);
    normal.runAction(repeatForever(sequence({scaleTo(kPulseSeconds, 1), scaleTo(kPulseSeconds, 0.85f)})));
    tool->saveOriginPos();
  }
};

/// Gives the normal sprite, with which each kind of tool does something else.
Sprite& pickUp(Tool& tool, float tilt, float fadeSeconds = kLiftSeconds) {
  const auto [normal, select, use] = halt(tool);
  select.runAction(fadeOut(fadeSeconds));
  use.setVisible(true);
  use.runAction(spawn({tool.moveToFinger(kLiftSeconds), rotateTo(kLiftSeconds, tilt)}));
  return normal;
}

/// Held tilted; the holder stays.
struct MyUsingShadow_3 final : Creatable<MyUsingShadow_3, Effect> {
  void execute(Tool* tool, bool /*active*/) override { pickUp(*tool, 30).setVisible(true); }
};

/// Held tilted; the holder fades.
struct MyUsingShadow_3_ext final : Creatable<MyUsingShadow_3_ext, Effect> {
  void execute(Tool* tool, bool /*active*/) override { pickUp(*tool, 30).runAction(fadeOut(kLiftSeconds)); }
};

/// Held sideways; the holder goes at once.
struct MyUsingShadow_11 final : Creatable<MyUsingShadow_11, Effect> {
  void execute(Tool* tool, bool /*active*/) override { pickUp(*tool, -90).setOpacity(0); }
};

/// Held almost upright; the holder stays.
struct MyUsingShadow_6 final : Creatable<MyUsingShadow_6, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    pickUp(*tool, tool->getCurrentTouch() ? -5 : 45, kFadeSeconds).setVisible(true);
  }
};

/// The tool flies home and comes to rest.
struct MyAfterShadow_4 final : Creatable<MyAfterShadow_4, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    const auto land = [tool] {
      const auto [normal, select, use] = Sprites(*tool);
      select.runAction(fadeIn(kFadeSeconds));
      use.setVisible(false);
      normal.setOpacity(kOpaque);
    };
    tool->setActionLock(true);
    halt(*tool).use.runAction(sequence(
        {spawn({moveTo(kReturnSeconds, tool->getOriginUse()), rotateTo(kFadeSeconds, 0)}), unlock(*tool), call(land)}));
  }
};

/// The tool and its shadow hop apart.
struct ClickShadow_1_1 final : Creatable<ClickShadow_1_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    const auto [normal, select, use] = beginClick(*tool);
    show({normal, use});
    select.setVisible(false);
    use.runAction(hopTo(tool->getOriginUse(), kUp));
    const auto land = [tool] { tool->getSelectSprite()->setVisible(true); };
    normal.runAction(sequence({hopTo(tool->getOriginDefault(), kDown), call(land), unlock(*tool)}));
  }
};

/// The resting picture dips, if the held one is there to give way to it.
struct ClickShadow_2_1 final : Creatable<ClickShadow_2_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    const auto [normal, select, use] = beginClick(*tool);
    if (!use.isVisible()) {
      tool->setActionLock(false);
      return;
    }
    use.setVisible(false);
    const auto land = [tool] { tool->getUseSprite()->setVisible(true); };
    select.runAction(sequence({hopTo(tool->getOriginSelect(), kDown), unlock(*tool), call(land)}));
  }
};

/// The held and the resting picture hop apart.
struct MyClickShadow_1 final : Creatable<MyClickShadow_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    const auto [normal, select, use] = beginClick(*tool);
    show({normal, select});
    use.runAction(hopTo(tool->getOriginUse(), kUp));
    // The resting picture lands on the held one, also when the two are anchored differently.
    const Vec2 place = tool->getOriginUse() + use.getContentSize().at(select.getAnchorPoint() - use.getAnchorPoint());
    select.runAction(sequence({hopTo(place, kDown), unlock(*tool)}));
  }
};

/// For a tool that answers a tap with no motion.
struct Click_Switch_1 final : Creatable<Click_Switch_1, Effect> {
  void execute(Tool* /*tool*/, bool /*active*/) override {}
};

/// Those of its two masks that the tool has.
std::vector<Node*> masksOf(const Tool& tool) {
  std::vector<Node*> masks{tool.getChildByTag(kLeftMaskTag), tool.getChildByTag(kRightMaskTag)};
  std::erase(masks, nullptr);
  return masks;
}

/// Lays a pair of masks on the tool. Successive tools take the designs in turn.
struct DefaultEyeMask final : Creatable<DefaultEyeMask, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    static int design = 1;
    for (const int side : {kLeftMaskTag, kRightMaskTag}) {
      Sprite* mask = Sprite::create(format("spa/eye_mask%d_s%d.png", design, side));
      if (!mask) continue;
      mask->setLocalZOrder(kMaskZ);
      mask->setTag(side);
      tool->addSlefChild(mask, true);
    }
    design = design % kMaskDesigns + 1;
    show({*tool->getNormalSprite(), *tool->getSelectSprite()});
    tool->saveOriginPos();
  }
};

/// Takes the mask on the side that is touched.
struct UsingEyeMask final : Creatable<UsingEyeMask, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    if (tool->getChildByTag(kMasksBusyTag)) return;
    const auto [normal, select, use] = Sprites(*tool);
    normal.setOpacity(kOpaque);
    const Touch* touch = tool->getCurrentTouch();
    if (!touch) return;
    use.runAction(tool->moveToFinger(kLiftSeconds));
    const bool left = touch->getLocation().x - tool->getWorldBox().minX() < tool->getContentCentre().x;
    Node* mask = tool->getChildByTag(left ? kLeftMaskTag : kRightMaskTag);
    if (!mask || !mask->isVisible() || mask->getOpacity() == 0) return;
    mask->setOpacity(0);
    show({normal, select, use});
    use.setOpacity(kOpaque);
  }
};

/// Both masks are back at once.
struct AfterEyeMask final : Creatable<AfterEyeMask, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    const auto [normal, select, use] = halt(*tool);
    normal.setOpacity(kOpaque);
    use.setPosition(tool->getOriginUse());
    use.setVisible(false);
    for (Node* mask : masksOf(*tool)) mask->setOpacity(kOpaque);
  }
};

/// The masks that are on the tool hop.
struct ClickEyeMask final : Creatable<ClickEyeMask, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    halt(*tool);
    for (Node* mask : masksOf(*tool)) {
      if (mask->getOpacity() <= kFaintMask) continue;
      tool->setActionLock(true);
      mask->runAction(sequence({hopTo(tool->getOriginUse(), kUp), unlock(*tool)}));
    }
  }
};

const CreateDynamic kEffects[] = {
    {"DefaultShadow_8", DefaultShadow_8::createRuntime},
    {"DefaultShadow_8_action", DefaultShadow_8_action::createRuntime},
    {"DefaultEyeMask", DefaultEyeMask::createRuntime},
    {"UsingEyeMask", UsingEyeMask::createRuntime},
    {"AfterEyeMask", AfterEyeMask::createRuntime},
    {"ClickEyeMask", ClickEyeMask::createRuntime},
    {"DefaultNext_Scale", DefaultNext_Scale::createRuntime},
    {"ClickShadow_1_1", ClickShadow_1_1::createRuntime},
    {"ClickShadow_2_1", ClickShadow_2_1::createRuntime},
    {"Click_Switch_1", Click_Switch_1::createRuntime},
    {"MyUsingShadow_3", MyUsingShadow_3::createRuntime},
    {"MyAfterShadow_4", MyAfterShadow_4::createRuntime},
    {"MyUsingShadow_3_ext", MyUsingShadow_3_ext::createRuntime},
    {"MyUsingShadow_11", MyUsingShadow_11::createRuntime},
    {"MyClickShadow_1", MyClickShadow_1::createRuntime},
    {"MyUsingShadow_6", MyUsingShadow_6::createRuntime},
};

}  // namespace
}  // namespace velmaroth
