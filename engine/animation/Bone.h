// A bone of an armature: a node that carries its child bones and shows one of its displays.
#pragma once

#include "engine/animation/ArmatureData.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

/// The picture that an armature's file gives a bone.
class Skin final : public Sprite {};

class Bone final : public Node {
 public:
  explicit Bone(BoneData data);

  const BoneData& getBoneData() const { return _data; }
  /// Null when the bone shows nothing.
  Node* getDisplayNode() const { return _shown; }

  /// From the shown display's corner in world space, as large as the rest scale makes it. Empty without a display.
  Rect getDisplayArea() const;
  /// Stores a display under a number, in place of any there was.
  void addDisplay(Node* display, int index);
  /// Shows the display of that number, or nothing when there is none.
  void changeDisplay(int index);
  /// Applies to every display that is a sprite.
  void setBlendFunc(BlendFunc blend);

  /// Poses the bone by one track of an animation.
  void follow(const Track& track, float time);

 private:
  BoneData _data;
  std::map<int, RefPtr<Node>> _displays;
  RefPtr<Node> _shown;
};

}  // namespace velmaroth
