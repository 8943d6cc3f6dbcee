/*
 * Maps the pictures of named bones to rectangles in world space and finds the one under a point.
 * The map is filled when the logic refreshes its data, and moves then look up an area and fade its
 * bone's picture. Bones are held weakly, so an area can outlast its bone.
 */
#include "framework/tools/armature/AreaLogics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/services/FrameWorkHelper.h"
#include "framework/tools/LogicData.h"

namespace velmaroth {

void OperateLogic_rect::dataRefresh() {
  OperateLogic::dataRefresh();
  collectAreas(dynamic_cast<Armature*>(getToolBean().model.get()));
}

void OperateLogic_rect::collectAreas(const Armature* armature) {
  std::vector<std::string> names;
  if (!armature || !FrameWorkHelper::splitWithForm(getToolBean().boneName, names)) return;
  for (const std::string& name : names) {
    logLine("bone name = %s", name);
    Bone* bone = armature->getBone(name);
    const Node* display = bone ? bone->getDisplayNode() : nullptr;
    // A name that is already known keeps its first rectangle. Bones without a picture get no area.
    if (display) _areas.try_emplace(name, Area{{display->convertToWorldSpace({}), display->getContentSize()}, bone});
  }
}

std::string OperateLogic_rect::isInRect(Vec2 point) const {
  for (const auto& [name, area] : _areas) {
    if (area.rect.contains(point)) return name;
  }
  return std::string(kNoArea);
}

Bone* OperateLogic_rect::getBoneOf(const std::string& area) const {
  const auto found = _areas.find(area);
  return found != _areas.end() ? found->second.bone.get() : nullptr;
}

void Logic_6::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  // The area is the one that the move starts from, not the one where it ends.
  const std::string area = isInRect(previous);
  const Bone* bone = getBoneOf(area);
  if (!bone) return;
  Node* display = bone->getDisplayNode();
  // The limit must come before the cast: 30 - 50 gives 0, where the cast alone would wrap -20 to
  // 236.
  if (display) display->setOpacity(static_cast<std::uint8_t>(std::max(0, display->getOpacity() - getWear())));
  if (!display || display->getOpacity() == 0) announce(kLogicDone, area);
}

}  // namespace velmaroth
