// Canvases: nodes that show what has been painted on them. Strokes are given in world points.
#pragma once

#include "framework/paint/Scribble.h"

namespace velmaroth {

class ScribbleNode : public Node {
 public:
  /// The canvas is placed by its middle. Null for a size of less than a pixel.
  static ScribbleNode* create(Size size) { return make<ScribbleNode>(size); }
  bool init(Size size);

  RenderTexture* getCanvas() const { return _canvas; }
  Scribble& getScribble() { return _scribble; }
  void resetCanvas() { _canvas->clear(); }
  /// Lets the paint fade away, then clears the canvas. A canvas that is off the stage is woken for that long.
  void fadeAndReset();

  void useTarget(const std::string& path) { _scribble.useTarget(path); }
  void useBrush(const std::string& path, Scribble::BrushType type, float scale) {
    _scribble.useBrush(path, type, scale);
  }
  void setBrushSolid(bool solid, float strength) { _scribble.setBrushSolid(solid, strength); }

  void paint(Vec2 point) { paint(point, point); }
  void paint(Vec2 from, Vec2 to) { _scribble.paint(*_canvas, convertToNodeSpace(from), convertToNodeSpace(to)); }

 private:
  RefPtr<RenderTexture> _canvas;
  Scribble _scribble;
};

/// A canvas that follows fingers by itself while it is enabled, as it is at first.
class ScribbleTouchNode : public ScribbleNode {
 public:
  static ScribbleTouchNode* create(Size size) { return make<ScribbleTouchNode>(size); }
  bool init(Size size);

  void enable() { _listener->setEnabled(true); }
  void disable() { _listener->setEnabled(false); }

 protected:
  TouchListener& getListener() const { return *_listener; }

 private:
  RefPtr<TouchListener> _listener;
};

/// A canvas for colours and patterns that keeps them inside a shape.
class ScribbleShapeNode final : public ScribbleNode {
 public:
  static ScribbleShapeNode* create(Size size) { return make<ScribbleShapeNode>(size); }

  void setShape(const std::string& path) { getScribble().setShape(path); }
  void useTargetColor(Color4F color) { getScribble().useTargetColor(color); }
  /// Lays soft-edged strokes over one another.
  void antiAliasing() { getScribble().setBrushAntiAliased(true); }
};

}  // namespace velmaroth
