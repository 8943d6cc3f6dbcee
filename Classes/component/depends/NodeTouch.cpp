/*
 * Puts touch listeners on plain nodes, and a swallowing layer on the running scene. A touch is
 * tested once, when it begins; after that its events reach the callback wherever the finger goes.
 * The lock layer is added and found through the scene and `kLockLayerTag` alone, so no pointer to
 * it is kept here.
 */
#include "Classes/component/depends/NodeTouch.h"

#include "engine/scene/Director.h"
#include "framework/layers/ScreenLock.h"

namespace velmaroth {

bool isTouchInBox(const Node& node, const Touch& touch) {
  return node.getBoundingBox().contains(node.convertToParentSpace(touch.getLocation()));
}

void moveWithFinger(Node& node, Vec2 from, Vec2 to) {
  const Vec2 moved = to - from;
  // Only the parent's scale and turn bear on a move. Its offset is left out, so that under an unscaled parent the move
  // stays exactly the finger's.
  const Node* parent = node.getParent();
  // Under an unturned parent at scale 2, a finger move of (10, 0) shifts the position by (5, 0).
  node.setPosition(node.getPosition() + (parent ? parent->getNodeToWorldTransform().inverse().turn(moved) : moved));
}

void makeTouchable(Node* node, Drag drag, Swallow swallow, NodeTouchCallback callback) {
  if (!node) return;
  const auto report = [node, callback = std::move(callback)](TouchPhase phase, Touch& touch) {
    if (callback) callback(*node, phase, touch);
  };
  TouchListener& listener = node->addTouchListener(swallow);
  listener.onBegan = [node, report](Touch& touch) {
    // False refuses the whole touch. A node hidden later still gets the rest of a touch it has
    // taken.
    if (!node->isShown() || !isTouchInBox(*node, touch)) return false;
    report(TouchPhase::Began, touch);
    return true;
  };
  listener.onMoved = [node, drag, report](Touch& touch) {
    // The move comes before the report, so the callback sees the new position.
    if (drag == Drag::Yes) moveWithFinger(*node, touch.getPreviousLocation(), touch.getLocation());
    report(TouchPhase::Moved, touch);
  };
  listener.onEnded = [report](Touch& touch) { report(TouchPhase::Ended, touch); };
  listener.onCancelled = [report](Touch& touch) { report(TouchPhase::Cancelled, touch); };
}

Node* addLockLayer(int localZOrder) {
  Scene* scene = Director::getInstance().getRunningScene();
  if (!scene) return nullptr;
  ScreenLock* layer = ScreenLock::create({255, 0, 0, 0});
  layer->setAnchorPoint({});
  scene->addChild(layer, localZOrder, kLockLayerTag);
  return layer;
}

Node* findLockLayer() {
  const Scene* scene = Director::getInstance().getRunningScene();
  return scene ? scene->getChildByTag(kLockLayerTag) : nullptr;
}

}  // namespace velmaroth
