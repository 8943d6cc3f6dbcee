// Window-sized nodes: a plain layer, a layer of one colour, and the scene that holds them.
#pragma once

#include "engine/scene/Node.h"

namespace velmaroth {

/// Placed by its lower-left corner, though it reports a centred anchor.
class Layer : public Node {
 public:
  Layer();
  static Layer* create() { return autoreleased<Layer>(); }
};

class LayerColor : public Layer {
 public:
  LayerColor() = default;
  explicit LayerColor(Color4B color) { setFill(color); }
  static LayerColor* create(Color4B color) { return autoreleased<LayerColor>(color); }

  /// Sets the node's colour and opacity together.
  void setFill(Color4B color);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of everything on one screen.
class Scene : public Layer {
 public:
  static Scene* create() { return autoreleased<Scene>(); }
  /// A plain scene whose only child is `layer`; an empty one when that is null.
  static Scene* around(Node* layer);
};

}  // namespace velmaroth
