// Makes plain nodes touchable within their boxes, and keeps touches from a whole screen.
#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace velmaroth {

enum class Drag : bool { No, Yes };

using NodeTouchCallback = std::function<void(Node&, TouchPhase, Touch&)>;

/// Whether the touch is in the node's bounding box, visible or not.
bool isTouchInBox(const Node& node, const Touch& touch);

/// Moves the node as far as a finger went from one world point to another, taken into the parent's space, so that the
/// point that the finger holds stays under it whatever the parent's scale and turn.
void moveWithFinger(Node& node, Vec2 from, Vec2 to);

/// The callback, which may be empty, hears every event of a touch that begins on the node. A null node is ignored.
void makeTouchable(Node* node, Drag drag, Swallow swallow, NodeTouchCallback callback);

inline constexpr int kLockLayerTag = 34817;
/// Adds an unseen layer that swallows every touch meant for the running scene, and cancels those that are down. A
/// dialog is still answered over it. Null when there is no scene.
Node* addLockLayer(int localZOrder);
/// The running scene's first lock layer, or null.
Node* findLockLayer();

}  // namespace velmaroth
