// The logics that paint a make-up picture into one slot of a skeleton, on the canvas that all tools of that slot share.
#pragma once

#include "framework/paint/ScribbleSpineNode.h"
#include "framework/tools/Logic_MakeUp.h"

namespace velmaroth {

/// Without a skeleton, its slot or a first picture there is no canvas, and the tool only sounds and sparkles.
class SlotPaintLogic : public Logic_MakeUp {
 public:
  void dataRefresh() override;
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void clearResults() override;
  /// The new picture reaches the canvas at the next touch.
  void updateIndex(long index) override;

  const std::string& getTarget() const { return _target; }
  /// Paints this picture from now on, in the middle of a stroke too.
  void changeTarget(std::string picture);
  ScribbleSpineNode* getScribbleNode() const { return _scribbleNode; }

 protected:
  /// Called at the end of `dataRefresh`, when there is a canvas.
  virtual void prepareCanvas(bool isNew) = 0;
  /// Covers the canvas with the picture, in one stamp of a brush that is larger than it.
  void layWhole(const std::string& largeBrush);
  /// Another tool may have left its own brush on the canvas, a remover's among them.
  void applyBrush();
  void applyTarget();

 private:
  ScribbleSpineNode* createCanvas(Slot& slot) const;

  std::string _target;
  WeakPtr<SkeletonAnimation> _skeletonAnimation;
  WeakPtr<ScribbleSpineNode> _scribbleNode;
};

/// Paints the picture that was picked for it from the grid.
class SpineLogic : public Creatable<SpineLogic, SlotPaintLogic> {
 private:
  void prepareCanvas(bool isNew) override;
};

/// For the lips, which start out natural. It paints whichever colour the canvas was last given.
class SpineLogic_Ext final : public Creatable<SpineLogic_Ext, SlotPaintLogic> {
 public:
  void touchDown(Vec2 point) override;
  void updateIndex(long index) override;

 private:
  void prepareCanvas(bool isNew) override;
};

/// For the brows, which start out natural.
class SpineLogic_Ext1 final : public Creatable<SpineLogic_Ext1, SlotPaintLogic> {
 private:
  void prepareCanvas(bool isNew) override;
};

/// For blushers, whose colour changes at once.
class SpineLogic1 final : public Creatable<SpineLogic1, SpineLogic> {
 public:
  using SpineLogic::updateIndex;
  void updateIndex(int index);
};

/// For lashes, which have a picture for each style in each colour.
class SpineLogic3 final : public Creatable<SpineLogic3, SpineLogic> {
 public:
  using SpineLogic::updateIndex;
  void updateIndex(int style, int colour);
};

}  // namespace velmaroth
