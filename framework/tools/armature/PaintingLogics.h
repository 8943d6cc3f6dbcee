// The logics that paint on the canvases of an armature's bones. On any other model they only sound and sparkle.
#pragma once

#include "framework/paint/ScribbleArmatureNode.h"
#include "framework/tools/OperateLogic.h"
#include "framework/tools/RuntimeFactory.h"

namespace velmaroth {

class BonePaintingLogic : public OperateLogic {
 public:
  void touchMove(Vec2 previous, Vec2 current) override;
  /// Wipes the canvases.
  void clearResults() override;

  const std::vector<RefPtr<ScribbleArmatureNode>>& getCanvases() const { return _canvases; }

 protected:
  /// Takes up the canvases of these bones. A bone that is missing or has no picture is logged and left out.
  void collectCanvases(const std::vector<std::string>& boneNames);
  /// Gives every canvas the tool's brush.
  void useBrush(Scribble::BrushType type);
  void useTarget(const std::string& path);
  /// Readies every canvas to lay this share of the picture with each stamp, and notes it as a result.
  void beginPainting(const std::string& target, float strength);

 private:
  std::vector<RefPtr<ScribbleArmatureNode>> _canvases;
};

/// Rubs the picture that `targetPath` names onto one bone.
class Logic_1 : public Creatable<Logic_1, BonePaintingLogic> {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
};

/// Rinses the paint off one bone, and announces the end of each rub.
class Logic_2 : public Creatable<Logic_2, BonePaintingLogic> {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  void touchEnd(Vec2 point) override;
};

/// Rubs one of its category's numbered pictures onto one bone.
class Logic_10 : public Creatable<Logic_10, BonePaintingLogic> {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  /// Chooses the picture of the next rub, counted from 1.
  virtual void updateIndex(long index);

  const std::string& getTarget() const { return _target; }

 private:
  std::string _target;
};

/// Rubs the picture that `targetPath` names onto every bone of a braced list, with whatever brush the canvases have.
class Logic_11 : public Creatable<Logic_11, BonePaintingLogic> {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
};

}  // namespace velmaroth
