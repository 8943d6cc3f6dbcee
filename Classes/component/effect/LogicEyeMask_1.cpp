/*
 * Passes eye masks between a tool and an armature's eyes, with opacity telling where each mask is.
 * `UsingEyeMask_1` hides a mask on the tool and shows the use sprite in its place; `touchMove`
 * hands that picture to a bare eye's skin and remembers the tool. A tap on the eye sends
 * `kMaskClick`, and `maskClicked` gives the picture back to the use sprite and runs the After
 * effect, which sends it home. The name of the mask travels along, from tool to skin and back, so
 * that the right one reappears.
 */
#include "Classes/component/effect/LogicEyeMask_1.h"

#include "Classes/component/depends/Bones.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/services/FrameWorkHelper.h"
#include "framework/tools/Effect.h"
#include "framework/tools/LogicData.h"
#include "framework/tools/ToolManager.h"
#include "framework/tools/armature/AreaLogics.h"

namespace velmaroth {
namespace {

constexpr int kEyeTag = 10086;
constexpr int kEyeZ = 65534;
constexpr int kMaskZ = 10;
constexpr float kClearSeconds = 0.5f;
constexpr float kReturnSeconds = 0.35f;
constexpr const char* kClosedEyes = "close_eye";  // its picture goes once both eyes are free

struct DefaultEyeMask_1 final : Creatable<DefaultEyeMask_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    // Opacity, not visibility, hides these two: both are made visible below and still do not show.
    // The select sprite just lends its picture to the masks.
    tool->getUseSprite()->setOpacity(0);
    tool->getSelectSprite()->setOpacity(0);
    for (const std::string name : {kLeftEyeMask, kRightEyeMask}) {
      Sprite* mask = Sprite::createWithSpriteFrame(tool->getSelectSprite()->getSpriteFrame());
      mask->setName(name);
      // One picture serves both masks, mirrored for the right one.
      mask->setFlippedX(name == kRightEyeMask);
      mask->setLocalZOrder(kMaskZ);
      mask->setPosition(tool->getContentCentre());
      tool->addSlefChild(mask, false);
    }
    tool->getNormalSprite()->setVisible(true);
    tool->getSelectSprite()->setVisible(true);
    tool->saveOriginPos();
  }
};

struct UsingEyeMask_1 final : Creatable<UsingEyeMask_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    if (!tool->getCurrentTouch()) return;
    const Vec2 finger = tool->convertToNodeSpace(tool->getCurrentTouch()->getLocation());
    // The side of the tool that is touched picks the mask. With the centre at 100, a finger at 80
    // takes the left one and a finger at 100 the right one.
    tool->setName(finger.x < tool->getContentCentre().x ? kLeftEyeMask : kRightEyeMask);
    Node* mask = tool->getChildByName(tool->getName());
    // An opacity of 0 means that the mask has already left the tool.
    if (!mask || mask->getOpacity() == 0) return;

    // A mask may be taken while it is still on its way back.
    Sprite* inHand = tool->getUseSprite();
    // A fade still running would bring the mask back on the tool, and a flight still running would
    // pull the use sprite from the finger.
    mask->stopAllActions();
    inHand->stopAllActions();
    mask->setOpacity(0);
    inHand->setVisible(true);
    inHand->setOpacity(kOpaque);
    inHand->setPosition(finger);
  }
};

struct AfterEyeMask_1 final : Creatable<AfterEyeMask_1, Effect> {
  void execute(Tool* tool, bool /*active*/) override {
    Sprite* inHand = tool->getUseSprite();
    // The mask has gone to an eye, so there is nothing to bring home.
    if (inHand->getOpacity() == 0) return;
    if (Node* mask = tool->getName().empty() ? nullptr : tool->getChildByName(tool->getName())) {
      mask->runAction(sequence({appear(), fadeIn(kReturnSeconds)}));
    }
    logLine("use sprite pos is %f", inHand->getPosition().x);
    // The sprite drops straight down while it fades, from (40, 120) to (40, 0), and is set back to
    // its origin once it is unseen.
    inHand->runAction(sequence({spawn({moveBy(kReturnSeconds, {0, -inHand->getPosition().y}), fadeOut(kReturnSeconds)}),
                                call([tool, inHand] { inHand->setPosition(tool->getOriginUse()); })}));
  }
};

const CreateDynamic kClasses[] = {
    {"LogicEyeMask_1", LogicEyeMask_1::createRuntime},
    {"DefaultEyeMask_1", DefaultEyeMask_1::createRuntime},
    {"UsingEyeMask_1", UsingEyeMask_1::createRuntime},
    {"AfterEyeMask_1", AfterEyeMask_1::createRuntime},
};

}  // namespace

LogicEyeMask_1::~LogicEyeMask_1() {
  // The empty name marks the eyes as not built, so the next `dataRefresh` with an armature builds
  // them anew.
  _leftBoneName = _rightBoneName = "";
  _leftBoundingBox = _rightBoundingBox = {};
  _leftTool = _rightTool = nullptr;
  while (Node* eye = ToolManager::getInstance()->getChildByTag(kEyeTag)) eye->removeFromParent();
}

void LogicEyeMask_1::dataRefresh() {
  OperateLogic::dataRefresh();
  _armature = dynamic_cast<Armature*>(getToolBean().model.get());
  // `buildEyes` leaves the name empty when it fails, so a later refresh tries again.
  if (_armature && _leftBoneName.empty()) buildEyes();
  if (!_listener)
    _listener = EventDispatcher::getInstance().addCustomEventListener(
        kMaskClick, [this](EventCustom& event) { maskClicked(event); });
}

void LogicEyeMask_1::buildEyes() {
  std::vector<std::string> names;
  FrameWorkHelper::splitWithForm(getToolBean().boneName, names);
  // Both bones are checked before anything is stored, so one good name alone builds no eye.
  if (names.size() < 2 || !skinOf(names[0]) || !skinOf(names[1])) {
    logLine("\"%s\" does not list two eyes of the armature", getToolBean().boneName);
    return;
  }
  _leftBoneName = names[0];
  _leftBoundingBox = getBoundingBox(_armature->getBone(_leftBoneName), true);
  _rightBoneName = names[1];
  _rightBoundingBox = getBoundingBox(_armature->getBone(_rightBoneName), false);
}

Rect LogicEyeMask_1::getBoundingBox(const Bone* bone, bool isLeft) {
  Node* eye = bones::createAreaOver(bone);
  if (!eye) return {};
  ToolManager::getInstance()->addChild(eye, kEyeZ, kEyeTag);
  registerEvent(eye, eye->getBoundingBox(), isLeft);
  // The box is in the tool manager's space, since the node is its child. Without a node it is
  // empty.
  return eye->getBoundingBox();
}

void LogicEyeMask_1::registerEvent(Node* node, const Rect& rect, bool isLeft) {
  const auto isOnEye = [node, rect](Touch& touch) {
    return rect.contains(node->convertToParentSpace(touch.getLocation()));
  };
  TouchListener& listener = node->addTouchListener(Swallow::Yes);
  listener.onBegan = isOnEye;
  listener.onEnded = [isOnEye, isLeft](Touch& touch) {
    // The finger must also lift inside the box for the touch to count as a tap.
    if (!isOnEye(touch)) return;
    // The tool is read at the time of the tap, and is null if no mask was ever laid there. The
    // data lives on the stack, so a listener must not keep the pointer.
    LogicData eye = isLeft ? LogicData{_leftTool, _leftBoneName} : LogicData{_rightTool, _rightBoneName};
    EventDispatcher::getInstance().dispatchCustomEvent(kMaskClick, &eye);
  };
}

std::string LogicEyeMask_1::isInRect(Vec2 point) {
  // The name is tested first, so that eyes not yet built match no point.
  if (!_leftBoneName.empty() && _leftBoundingBox.contains(point)) return _leftBoneName;
  if (!_rightBoneName.empty() && _rightBoundingBox.contains(point)) return _rightBoneName;
  return std::string(kNoArea);
}

Skin* LogicEyeMask_1::skinOf(const std::string& boneName) const {
  const Bone* bone = _armature ? _armature->getBone(boneName) : nullptr;
  return bone ? dynamic_cast<Skin*>(bone->getDisplayNode()) : nullptr;
}

void LogicEyeMask_1::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  const std::string eye = isInRect(previous);
  Skin* skin = skinOf(eye);
  Tool* tool = getTool();
  // The eye must be bare and a mask in the hand. A point outside both eyes ends here too, if no
  // bone bears the name `kNoArea`.
  if (!tool || !skin || skin->getOpacity() != 0 || tool->getUseSprite()->getOpacity() == 0) return;

  // Either mask may lie on either eye, so the skin keeps the mask's name for the way back.
  skin->setName(tool->getName());
  skin->setSpriteFrame(tool->getUseSprite()->getSpriteFrame());
  skin->setOpacity(kOpaque);
  // This also makes the remaining moves of the touch stop at the check above, so the eye is
  // announced once.
  tool->getUseSprite()->setOpacity(0);
  (eye == _leftBoneName ? _leftTool : _rightTool) = tool;
  announce(kLogicDone, eye);
}

void LogicEyeMask_1::maskClicked(EventCustom& event) {
  const auto* eye = event.getUserData<LogicData>();
  Skin* skin = eye && eye->tool ? skinOf(eye->name) : nullptr;
  // A mask that is fading out cannot be tapped. Each instance listens, and the first to handle a
  // tap sets the opacity to 0, which stops others on the same skin here.
  if (!skin || skin->getOpacity() != kOpaque) return;

  Tool* tool = eye->tool;
  // There is one use sprite: a second finger's tap would take it from the mask in the hand, and that mask would be
  // lost.
  if (ToolManager::isActive(tool) && tool->getUseSprite()->getOpacity() == kOpaque) return;

  skin->setOpacity(0);
  tool->setName(skin->getName());
  // The other eye's mask may still be on its way back, and would carry this one off with it.
  tool->getUseSprite()->stopAllActions();
  // Skin and use sprite have different parents, so the point goes through world space, and the
  // mask seems to leave from where it lay.
  tool->getUseSprite()->setPosition(tool->convertToNodeSpace(skin->convertToWorldSpace(skin->getContentCentre())));
  tool->getUseSprite()->setOpacity(kOpaque);
  // `AfterEyeMask_1` reads the tool's name and the use sprite's opacity and position, so all three
  // must be set by now.
  ToolManager::executeEffect(tool, ToolMoment::After);

  const Skin* otherEye = skinOf(eye->name == _leftBoneName ? _rightBoneName : _leftBoneName);
  const Bone* lids = _armature ? _armature->getBone(kClosedEyes) : nullptr;
  Node* closedLids = lids ? lids->getDisplayNode() : nullptr;
  if (closedLids && otherEye && otherEye->getOpacity() == 0) closedLids->setOpacity(0);
}

void LogicEyeMask_1::clearResults() {
  for (Skin* skin : {skinOf(_leftBoneName), skinOf(_rightBoneName)}) {
    if (!skin || skin->getOpacity() != kOpaque) continue;
    skin->stopAllActions();
    // The eye counts as bare only when the fade reaches 0, so for half a second it takes no new
    // mask.
    skin->runAction(fadeOut(kClearSeconds));
  }
  for (const char* name : {kLeftEyeMask, kRightEyeMask}) {
    Node* mask = getTool() ? getTool()->getChildByName(name) : nullptr;
    if (!mask) continue;
    mask->setOpacity(kOpaque);
    mask->setVisible(true);
  }
}

}  // namespace velmaroth
