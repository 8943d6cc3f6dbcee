// The logic of a remover: it wipes the paint from the canvases of the slots that its tool lists.
#pragma once

#include "framework/paint/ScribbleSpineNode.h"
#include "framework/tools/OperateLogic.h"

namespace velmaroth {

class SpineLogic2 final : public Creatable<SpineLogic2, OperateLogic> {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void touchEnd(Vec2 point) override;

  /// Collects the canvases that painting tools have made by now for the slots still waiting for one.
  void addScibbleNodeByName();
  void addScibbleNode(ScribbleSpineNode* canvas);

 private:
  WeakPtr<SkeletonAnimation> _skeleton;
  std::vector<RefPtr<ScribbleSpineNode>> _canvases;
  std::vector<std::string> _pendingNames;
};

}  // namespace velmaroth
