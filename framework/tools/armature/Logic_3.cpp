/*
 * Drops small bubbles on a bone's picture wherever the tool is rubbed over a pixel that shows. A
 * data refresh stores the world position of the picture's corner and a readable copy of its
 * pixels, and later moves are tested against those two, so a picture that has moved since then is
 * not followed. One flag, set again by a scheduled call, limits how often bubbles come.
 */
#include "framework/tools/armature/Logic_3.h"

#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/RenderTexture.h"
#include "framework/paint/ScribbleUtil.h"
#include "framework/tools/LogicData.h"

namespace velmaroth {
namespace {

constexpr float kPauseSeconds = 0.02f;
constexpr int kBubbleZ = -1;
constexpr float kBirthScale = 0.1f;
constexpr float kGrowSeconds = 0.1f;

/// From 0.5 to 1.4, in tenths.
float randomBubbleScale() {
  // The cast comes before the division: a draw of 7 gives 0.5 + 0.7 = 1.2, where whole-number
  // division would lose the 0.7.
  return 0.5f + static_cast<float>(randomBelow(10)) / 10;
}

}  // namespace

void Logic_3::dataRefresh() {
  OperateLogic::dataRefresh();
  const auto* armature = dynamic_cast<Armature*>(getToolBean().model.get());
  if (!armature) return;
  const Bone* bone = armature->getBone(getToolBean().boneName);
  if (!bone) {
    logAssertion("操作逻辑的中的骨骼名称有误");
    return;
  }
  const auto* display = dynamic_cast<Sprite*>(bone->getDisplayNode());
  if (!display) return;
  _displayCorner = display->convertToWorldSpace({});
  measure(*display, bone->getBoneData());
}

void Logic_3::readPixels(const Sprite& display, Vec2 scale) {
  const Vec2 extent = display.getContentSize().at(scale);
  RenderTexture* picture = RenderTexture::create({extent.x, extent.y});
  if (!picture) return;
  // A second sprite of the same frame is drawn, so the bone's own node keeps its anchor and scale.
  Sprite* copy = Sprite::createWithSpriteFrame(display.getSpriteFrame());
  copy->setAnchorPoint({});
  copy->setScale(scale.x, scale.y);
  picture->drawNode(*copy);
  _pixels = picture->newImage();
}

bool Logic_3::isInRect(Vec2 point) const {
  // The lookup is relative to the stored corner: with the corner at (100, 50), the point (130, 70)
  // reads the pixel at (30, 20).
  return ScribbleUtil::getAlphaInside(_pixels, point - _displayCorner) > 0;
}

void Logic_3::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  if (isInRect(previous)) createBubbles(previous);
}

void Logic_3::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  announce(kLogicDone, getToolBean().boneName);
}

void Logic_3::createBubbles(Vec2 point) {
  // Reads and clears the flag in one step. The pause runs even when no bubble could be made.
  if (!std::exchange(_canCreate, false)) return;
  addBubble(point);
  Scheduler::getInstance().schedule(*this, "pause", Timing::once(kPauseSeconds),
                                    [this](float seconds) { canCreateBubbles(seconds); });
}

void Logic_3::addBubble(Vec2 point) {
  Node* parent = getOperateNode();
  Sprite* bubble = parent ? Sprite::create(getToolBean().targetPath) : nullptr;
  if (!bubble) return;
  bubble->setPosition(parent->convertToNodeSpace(point));
  bubble->setScale(kBirthScale);
  parent->addChild(bubble, kBubbleZ);
  bubble->runAction(scaleTo(kGrowSeconds, randomBubbleScale()));
  addResult(bubble);
}

}  // namespace velmaroth
