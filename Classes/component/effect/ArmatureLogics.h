// The game's variants of the framework's armature logics. Each changes a step or two of its base.
#pragma once

#include "framework/tools/armature/AreaLogics.h"
#include "framework/tools/armature/BubbleClearing.h"
#include "framework/tools/armature/Logic_3.h"
#include "framework/tools/armature/PaintingLogics.h"

namespace velmaroth {

/// Bubbles over the picture as the bone's rest scale sizes it, up to a limit.
class MyLogic_1 final : public Creatable<MyLogic_1, Logic_3> {
 public:
  void createBubbles(Vec2 point) override;
  void readSpritePixels(const Sprite* sprite, float scaleX, float scaleY) { readPixels(*sprite, {scaleX, scaleY}); }

 private:
  void measure(const Sprite& display, const BoneData& bone) override {
    readSpritePixels(&display, bone.rest.scale.x, bone.rest.scale.y);
  }
};

/// A bubble for every move over the unscaled picture, without a limit.
class MyLogic_5 final : public Creatable<MyLogic_5, Logic_3> {
 public:
  void createBubbles(Vec2 point) override { addBubble(point); }
  void readSpritePixels(const Sprite* sprite) { readPixels(*sprite, {1, 1}); }

 private:
  void measure(const Sprite& display, const BoneData& /*bone*/) override { readSpritePixels(&display); }
};

/// Rinses a bone, and clears bubbles as it goes.
class MyLogic_2 final : public Creatable<MyLogic_2, BubbleClearing<Logic_2, 50>> {
 public:
  void touchDown(Vec2 point) override;
  /// Nothing ever holds the checks back, so there is nothing to allow.
  void canCheckBubbles(float /*seconds*/) {}
};

/// Clears bubbles more often than its base.
class MyLogic_e4 final : public Creatable<MyLogic_e4, Logic_4> {
 public:
  void touchDown(Vec2 point) override;
};

/// Announces an area on every move inside it. It has no particle.
class MyLogic_3 final : public Creatable<MyLogic_3, OperateLogic_rect> {
 public:
  void dataRefresh() override { collectAreas(requireModel<Armature>()); }
  void touchMove(Vec2 previous, Vec2 current) override;
};

/// Takes away an area with one move over it.
class MyLogic_e6 final : public Creatable<MyLogic_e6, Logic_6> {
  int getWear() const override { return kOpaque; }
};

/// Painting whose choice of picture reaches the canvas at once.
class PromptPaintingLogic : public Logic_10 {
 public:
  using Logic_10::updateIndex;
  void updateIndex(int index);
};

/// Such painting that builds up slowly, stamp by stamp.
class SoftPaintingLogic : public PromptPaintingLogic {
 public:
  void touchDown(Vec2 point) override;

 protected:
  virtual Scribble::BrushType getBrushType() const = 0;
};

class MyLogic_4 final : public Creatable<MyLogic_4, PromptPaintingLogic> {};

class MyLogic_4_s final : public Creatable<MyLogic_4_s, SoftPaintingLogic> {
  Scribble::BrushType getBrushType() const override { return Scribble::BrushType::Over; }
};

class MyLogic_4_s_alpha final : public Creatable<MyLogic_4_s_alpha, SoftPaintingLogic> {
  Scribble::BrushType getBrushType() const override { return Scribble::BrushType::Glaze; }
};

/// Its paint fades away when the touch ends.
class MyLogic_e1 final : public Creatable<MyLogic_e1, Logic_1> {
 public:
  void touchEnd(Vec2 point) override;
  void clearResults() override;
};

/// Paints several bones with its first rub, and erases with every later one.
class MyLogic_11 final : public Creatable<MyLogic_11, Logic_11> {
 public:
  void touchEnd(Vec2 point) override;
};

}  // namespace velmaroth
