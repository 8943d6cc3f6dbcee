// A node that can be pressed. It follows one finger at a time, and keeps that touch from whatever lies behind it.
#pragma once

#include "engine/scene/Node.h"

namespace velmaroth {

/// Extra room that a widget keeps to the edges it is pinned to; see `LayoutRoot::fitTo`.
struct Margin {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Margin&) const = default;
};

class Widget : public Node {
 public:
  /// `Ended` is a release on the widget; a release elsewhere is `Cancelled`.
  using TouchCallback = std::function<void(Widget&, TouchPhase)>;

  Widget();

  /// Replaces the callback there was.
  void setTouchCallback(TouchCallback callback) { _onTouch = std::move(callback); }
  bool isTouchEnabled() const { return _listener->isEnabled(); }
  void setTouchEnabled(bool enabled) { _listener->setEnabled(enabled); }
  bool isEnabled() const { return _enabled; }
  /// A disabled widget takes no touch, and neither do the widgets inside it.
  void setEnabled(bool enabled) { _enabled = enabled; }

  const Margin& getMargin() const { return _margin; }
  void setMargin(const Margin& margin) { _margin = margin; }

  virtual bool hitTest(Vec2 worldPoint) const { return getLocalBounds().contains(convertToNodeSpace(worldPoint)); }
  /// Whether what lies outside the widget is neither shown nor touched.
  virtual bool isClipping() const { return false; }

 protected:
  bool isPressed() const { return _pressed; }
  /// Called for each event of the widget's own touch, before the touch callback.
  virtual void onTouch(TouchPhase /*phase*/, Touch& /*touch*/) {}
  /// Called after the touch callback of a release on the widget.
  virtual void onClick() {}
  /// Called for each event of a touch on a widget inside this one. True takes the touch over and ends that press.
  virtual bool onInnerTouch(TouchPhase /*phase*/, Touch& /*touch*/) { return false; }

 private:
  bool accepts(Vec2 worldPoint) const;
  void handle(TouchPhase phase, Touch& touch);
  bool offerToAncestors(TouchPhase phase, Touch& touch);
  void report(TouchPhase phase);

  RefPtr<TouchListener> _listener;
  TouchCallback _onTouch;
  Margin _margin;
  bool _enabled = true;
  bool _held = false;       ///< a finger that began here is down
  bool _takenOver = false;  ///< and an ancestor has made it a drag of its own
  bool _pressed = false;
};

}  // namespace velmaroth
