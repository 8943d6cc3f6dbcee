/*
 * Finds the canvas among a bone's children, or makes one with the size, anchor, place and z-order
 * of the bone's picture.
 */
#include "framework/paint/ScribbleArmatureNode.h"

namespace velmaroth {

ScribbleArmatureNode* ScribbleArmatureNode::of(Bone& bone) {
  // A canvas found here keeps its size, even if the bone's picture has changed since.
  for (const auto& child : bone.getChildren()) {
    if (auto* canvas = dynamic_cast<ScribbleArmatureNode*>(child.get())) return canvas;
  }
  const Node* display = bone.getDisplayNode();
  auto* canvas = display ? make<ScribbleArmatureNode>(display->getContentSize()) : nullptr;
  if (!canvas) return nullptr;
  canvas->setAnchorPoint(display->getAnchorPoint());
  canvas->setPosition(display->getPosition());
  bone.addChild(canvas, display->getLocalZOrder());
  return canvas;
}

}  // namespace velmaroth
