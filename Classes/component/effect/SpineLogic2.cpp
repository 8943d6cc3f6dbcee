/*
 * Keeps two lists: slot names still waiting for a canvas, and canvases already found. Refreshing
 * the data splits the bean's names into the first list, and each touch down searches again, since
 * a canvas may have entered the cache meanwhile. Strokes then go to all canvases found.
 */
#include "Classes/component/effect/SpineLogic2.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/services/FrameWorkHelper.h"

namespace velmaroth {

void SpineLogic2::dataRefresh() {
  OperateLogic::dataRefresh();
  _skeleton = requireModel<SkeletonAnimation>();
  if (_skeleton && FrameWorkHelper::splitWithForm(getToolBean().boneName, _pendingNames)) addScibbleNodeByName();
}

void SpineLogic2::addScibbleNodeByName() {
  // Walking backwards allows erasing on the way: `erase` gives the position after the removed
  // name, and the decrement steps to the one before it. Of a, b, c, removing c gives the end, and
  // b comes next.
  for (auto name = _pendingNames.end(); name != _pendingNames.begin();) {
    --name;
    logLine("bone name = %s", *name);
    ScribbleSpineNode* canvas = ScribbleSpineNode::getScribbleNodeIncache(*name);
    if (!canvas || !_skeleton || !_skeleton->findSlot(*name)) continue;
    addScibbleNode(canvas);
    name = _pendingNames.erase(name);
  }
}

void SpineLogic2::addScibbleNode(ScribbleSpineNode* canvas) {
  if (std::ranges::count(_canvases, canvas, &RefPtr<ScribbleSpineNode>::get) == 0) _canvases.emplace_back(canvas);
}

void SpineLogic2::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  addScibbleNodeByName();
  for (const auto& canvas : _canvases) {
    canvas->useBrush(getToolBean().brushPath, Scribble::BrushType::Erase, 1);
    canvas->setBrushSolid(false, 1);
  }
  announce(kLogicBegin, getToolBean().boneName);
}

void SpineLogic2::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  for (const auto& canvas : _canvases) canvas->paint(previous, current);
}

void SpineLogic2::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  announce(kLogicDone, getToolBean().boneName);
}

}  // namespace velmaroth
