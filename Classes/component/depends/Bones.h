// Work on the bones of an armature. A null armature or a missing bone changes nothing.
#pragma once

#include <string>

#include "Classes/component/depends/Caller.h"
#include "engine/animation/Armature.h"

namespace velmaroth::bones {

/// Null, and reported, when the armature is null or has no such bone.
Bone* require(const Armature* armature, const std::string& name, Caller caller = Caller::here());

/// A plain node as large as the bone's display, placed at that display's world position. Null without a display.
Node* createAreaOver(const Bone* bone);

void blendPremultiplied(Armature* armature);

/// Shows the node as the bone's first display.
void showDisplay(Bone& bone, Node* node);

/// As `showDisplay`, with the node placed where a picture of this scale lines up. The node's scale is not touched.
void showScaledDisplay(Armature* armature, const std::string& name, Node* node, float scale);

}  // namespace velmaroth::bones
