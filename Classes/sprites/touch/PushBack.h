// Lets a component be pushed back inside the screen.
#pragma once

#include "engine/scene/Node.h"

namespace velmaroth {

class PushBack {
 public:
  bool getNeedAdjustPostion() const { return _needed; }
  void setNeedAdjustPostion(bool needed) { _needed = needed; }
  /// How far the component may stick out beyond each edge.
  void setAdjustPosOffset(float top, float bottom, float left, float right);
  /// Does nothing unless it has been asked for with `setNeedAdjustPostion`.
  void adjustPostion();

 protected:
  explicit PushBack(Node* node) : _node(node) {}

 private:
  Node* _node;
  Vec2 _lowMargins;
  Vec2 _highMargins;
  bool _needed = false;
};

}  // namespace velmaroth
