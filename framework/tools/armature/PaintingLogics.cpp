/*
 * Turns tool strokes into brush stamps on the canvases of an armature's bones. A data refresh
 * collects canvases by bone name, a touch down readies them, and each move then paints its stretch
 * on all of them. The logics differ in brush type, in the source of the target picture, and in
 * whether the brush is set at the refresh or at each touch.
 */
#include "framework/tools/armature/PaintingLogics.h"

#include <algorithm>

#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "framework/services/FrameWorkHelper.h"
#include "framework/tools/LogicData.h"
#include "framework/tools/Logic_MakeUp.h"

namespace velmaroth {

// Adds to the canvases already held and removes none, so a further refresh keeps the earlier ones.
// With another kind of model the list stays as it was.
void BonePaintingLogic::collectCanvases(const std::vector<std::string>& boneNames) {
  const auto* armature = requireModel<Armature>();
  if (!armature) return;
  for (const std::string& name : boneNames) {
    Bone* bone = armature->getBone(name);
    ScribbleArmatureNode* canvas = bone ? ScribbleArmatureNode::of(*bone) : nullptr;
    if (!canvas) {
      // Compares the bare pointers, since a canvas held twice would be painted twice by each move.
      logLine("the armature has no picture to paint on at the bone \"%s\"", name);
    } else if (std::ranges::count(_canvases, canvas, &RefPtr<ScribbleArmatureNode>::get) == 0) {
      _canvases.emplace_back(canvas);
    }
  }
}

void BonePaintingLogic::useBrush(Scribble::BrushType type) {
  for (const auto& canvas : _canvases) canvas->useBrush(getToolBean().brushPath, type, 1);
}

void BonePaintingLogic::useTarget(const std::string& path) {
  for (const auto& canvas : _canvases) canvas->useTarget(path);
}

void BonePaintingLogic::beginPainting(const std::string& target, float strength) {
  useTarget(target);
  for (const auto& canvas : _canvases) {
    canvas->getScribble().setTargetSolid(true, strength);
    addResult(canvas);
  }
}

void BonePaintingLogic::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  for (const auto& canvas : _canvases) canvas->paint(previous, current);
}

void BonePaintingLogic::clearResults() {
  // The results are the bones' own canvases, so they are wiped in place. They stay in `_canvases`,
  // ready for the next rub.
  _results.clear();
  for (const auto& canvas : _canvases) canvas->resetCanvas();
}

void Logic_1::dataRefresh() {
  OperateLogic::dataRefresh();
  collectCanvases({getToolBean().boneName});
}

void Logic_1::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  useBrush(Scribble::BrushType::Over);
  beginPainting(getToolBean().targetPath, 1);
}

void Logic_2::dataRefresh() {
  OperateLogic::dataRefresh();
  collectCanvases({getToolBean().boneName});
}

void Logic_2::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  // Erasing lays no picture, so no target is set and no result is noted.
  useBrush(Scribble::BrushType::Erase);
}

void Logic_2::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  announce(kLogicDone, getToolBean().boneName);
}

void Logic_10::dataRefresh() {
  OperateLogic::dataRefresh();
  collectCanvases({getToolBean().boneName});
  // The qualified name bypasses overrides: a refresh starts from picture 1 whatever a subclass
  // does in `updateIndex`.
  Logic_10::updateIndex(1);
  useBrush(Scribble::BrushType::Replace);
}

void Logic_10::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  // Sets only the type here; the brush picture was given at the refresh.
  for (const auto& canvas : getCanvases()) canvas->getScribble().setBrushType(Scribble::BrushType::Replace);
  beginPainting(_target, 1);
}

void Logic_10::updateIndex(long index) {
  // The path is only stored, and reaches the canvases at the next touch down, so a rub in progress
  // keeps its picture.
  _target = Logic_MakeUp::pictureOf(getToolBean().targetPath, index);
}

void Logic_11::dataRefresh() {
  OperateLogic::dataRefresh();
  std::vector<std::string> boneNames;
  FrameWorkHelper::splitWithForm(getToolBean().boneName, boneNames);
  collectCanvases(boneNames);
  useBrush(Scribble::BrushType::Over);
}

void Logic_11::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  beginPainting(getToolBean().targetPath, 1);
}

}  // namespace velmaroth
