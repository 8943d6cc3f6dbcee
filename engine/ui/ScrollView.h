// A window onto an inner area that is dragged along one axis and glides on when let go.
#pragma once

#include <chrono>
#include <deque>

#include "engine/action/Easing.h"
#include "engine/ui/Layout.h"

namespace velmaroth {

/// The start is the left or the top end, and the offset counts from there.
class ScrollView : public Layout {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };
  /// One step of a drag, kept to work out the speed of the release.
  struct Move {
    Vec2 delta;
    float seconds;
  };

  ScrollView();
  static ScrollView* create() { return autoreleased<ScrollView>(); }

  /// What scrolls is added to this node.
  Node* getInnerContainer() const { return _inner; }
  /// The inner area is never smaller than the view.
  void setInnerSize(Size size);
  void setContentSize(Size size) override;
  Direction getDirection() const { return _direction; }
  void setDirection(Direction direction);
  /// Whether a drag may pull the content past its ends, from where it springs back.
  void setBounceEnabled(bool bounce) { _bounce = bounce; }
  /// The bar shows where in the content the view is.
  void setScrollBarEnabled(bool enabled) { _bar->setVisible(enabled); }

  float getOffset() const { return _offset; }
  /// The offset of the far end.
  float getRange() const;
  /// Takes no time for 0 seconds. A touch stops it.
  void scrollTo(float offset, float seconds, Easing easing = ease::cubicOut);
  void scrollToStart(float seconds, Easing easing = ease::cubicOut) { scrollTo(0, seconds, easing); }
  void scrollToEnd(float seconds, Easing easing = ease::cubicOut) { scrollTo(getRange(), seconds, easing); }
  void jumpToEnd() { scrollToEnd(0); }
  /// Whether the content is moving by itself.
  bool isGliding() const;
  bool isOutOfBoundary() const { return _offset < 0 || _offset > getRange(); }
  /// The last six moves, oldest first.
  const std::deque<Move>& getMoveHistory() const { return _moves; }

  /// A finger that has travelled this far is dragging, not pressing.
  static constexpr float kDragThreshold = 10;

 protected:
  void onTouch(TouchPhase phase, Touch& touch) override;
  bool onInnerTouch(TouchPhase phase, Touch& touch) override;
  /// Called for each move of a drag.
  virtual void handleMoveLogic(Touch& touch);
  /// Called when a drag ends, with the offset's speed in points a second.
  virtual void handleReleaseLogic(float speed);
  /// Called when `scrollTo` has arrived.
  virtual void onScrollEnded() {}

  /// The touch's last step, in the view's space.
  Vec2 getLocalDelta(const Touch& touch) const;
  /// Moves the content with a finger, and notes the move.
  void dragBy(Vec2 delta);
  float alongAxis(Size size) const { return _direction == Direction::Horizontal ? size.width : size.height; }

 private:
  float toOffset(Vec2 delta) const { return _direction == Direction::Horizontal ? -delta.x : delta.y; }
  void setOffset(float offset);
  void drag(TouchPhase phase, Touch& touch);
  float lapSeconds();
  float releaseSpeed();

  RefPtr<Node> _inner = Node::create();
  RefPtr<Node> _bar;
  Size _innerSize;
  Direction _direction = Direction::Horizontal;
  float _offset = 0;
  bool _bounce = false;

  RefPtr<Touch> _finger;
  bool _draggingFromInside = false;
  std::deque<Move> _moves;
  std::chrono::system_clock::time_point _lastMove;
};

}  // namespace velmaroth
