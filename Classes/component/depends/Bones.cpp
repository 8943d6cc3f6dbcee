/*
 * Finds bones by name, reports the missing ones, and replaces or measures what a bone displays.
 * The lookup in require serves showScaledDisplay, which then hands over to showDisplay.
 */
#include "Classes/component/depends/Bones.h"

namespace velmaroth::bones {

Bone* require(const Armature* armature, const std::string& name, Caller caller) {
  Bone* bone = armature ? armature->getBone(name) : nullptr;
  if (!bone) caller.report(armature ? "The Bone is nullptr" : "The Armature is nullptr");
  return bone;
}

Node* createAreaOver(const Bone* bone) {
  const Node* display = bone ? bone->getDisplayNode() : nullptr;
  if (!display) return nullptr;
  const BoneData& data = bone->getBoneData();
  Node* area = Node::create();
  area->setName(data.name);
  area->setAnchorPoint(kAnchorMiddle);
  // The position is in world space, so it fits a parent whose own space matches the world's.
  area->setPosition(display->convertToWorldSpace(display->getContentCentre()));
  area->setContentSize(display->getContentSize());
  area->setScale(data.rest.scale.x, data.rest.scale.y);
  return area;
}

void blendPremultiplied(Armature* armature) {
  if (!armature) return;
  for (const auto& bone : armature->getBones()) bone->setBlendFunc(kBlendPremultiplied);
}

void showDisplay(Bone& bone, Node* node) {
  bone.addDisplay(node, 0);
  bone.changeDisplay(0);
}

void showScaledDisplay(Armature* armature, const std::string& name, Node* node, float scale) {
  Bone* bone = require(armature, name);
  if (!bone || !node) return;
  // Keeps the rest point fixed under scaling: for a rest position of (100, 40) and a scale of 0.8
  // the node goes to (20, 8), and 100 * 0.8 + 20 is 100 again.
  node->setPosition(bone->getBoneData().rest.position * (1 - scale));
  showDisplay(*bone, node);
}

}  // namespace velmaroth::bones
