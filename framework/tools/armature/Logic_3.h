// A logic that makes bubbles where its tool is moved over a bone's picture, and announces the end of each rub.
#pragma once

#include "engine/animation/Bone.h"
#include "engine/graphics/Image.h"
#include "framework/tools/OperateLogic.h"
#include "framework/tools/RuntimeFactory.h"

namespace velmaroth {

/// `targetPath` is the bubble's picture. The bone's place is taken once, when the tool is registered.
class Logic_3 : public Creatable<Logic_3, OperateLogic> {
 public:
  void dataRefresh() override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void touchEnd(Vec2 point) override;

  /// Makes a bubble, unless one was made a moment ago.
  virtual void createBubbles(Vec2 point);
  void canCreateBubbles(float /*seconds*/) { _canCreate = true; }
  /// Whether the bone's picture shows at that point.
  bool isInRect(Vec2 point) const;

 protected:
  /// Has the pixels of the bone's picture read; this base reads them at the picture's own size.
  virtual void measure(const Sprite& display, const BoneData& /*bone*/) { readPixels(display, {1, 1}); }
  void readPixels(const Sprite& display, Vec2 scale);
  void addBubble(Vec2 point);

 private:
  Vec2 _displayCorner;
  RefPtr<Image> _pixels;
  bool _canCreate = true;
};

}  // namespace velmaroth
