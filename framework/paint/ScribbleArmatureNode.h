// A canvas that lies over the picture of an armature's bone, and moves with the bone.
#pragma once

#include "engine/animation/Bone.h"
#include "framework/paint/ScribbleNode.h"

namespace velmaroth {

class ScribbleArmatureNode final : public ScribbleNode {
 public:
  /// The bone's one canvas, made on first use, so that all tools share it. Null for a bone without a picture.
  static ScribbleArmatureNode* of(Bone& bone);
};

}  // namespace velmaroth
