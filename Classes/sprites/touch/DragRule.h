// How a component follows a finger: step by step, or held by one point of its own.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace velmaroth {

class DragRule {
 public:
  static constexpr Vec2 kNoDragPoint{-1, -1};

  bool getDragAble() const { return _dragAble; }
  void setDragAble(bool dragAble) { _dragAble = dragAble; }
  /// In fractions of the content size, like an anchor.
  Vec2 getDragPoint() const { return _dragPoint; }
  void setDragPoint(Vec2 point) { _dragPoint = point; }

 protected:
  /// Puts the drag point, if there is one, at `point` of the parent's space.
  void holdAt(Node& node, Vec2 point) const {
    if (_dragPoint != kNoDragPoint)
      node.setPosition(point + node.getContentSize().at(node.getAnchorPoint() - _dragPoint));
  }

  /// A node with a drag point is held at `previous`, and so trails the finger by one move.
  void follow(Node& node, const Touch& touch, Vec2 previous) const {
    if (_dragPoint == kNoDragPoint) node.setPosition(node.getPosition() + touch.getDelta());
    holdAt(node, previous);
  }

 private:
  Vec2 _dragPoint = kNoDragPoint;
  bool _dragAble = true;
};

}  // namespace velmaroth
