// A canvas that takes paint only inside a shape, and the listener that lets fingers paint on it.
#pragma once

#include "framework/paint/ScribbleNode.h"

namespace velmaroth {

class FingerPaint final {
 public:
  struct Setup {
    Size size;
    std::string brush;
    std::string shape;
    /// Loops while a finger is down; lifting the finger then silences every effect. Empty for silent painting.
    std::string strokeSound;
  };

  /// Gives `owner` the listener, which starts disabled, hears every touch and swallows none. The owner places the
  /// canvas. False when there can be no canvas of that size.
  bool init(Node& owner, const Setup& setup);

  ScribbleShapeNode* getCanvas() const { return _scribbleCanvas; }
  void setEnabled(bool enabled) { _scribbleListener->setEnabled(enabled); }

 private:
  RefPtr<ScribbleShapeNode> _scribbleCanvas;
  RefPtr<TouchListener> _scribbleListener;
};

}  // namespace velmaroth
