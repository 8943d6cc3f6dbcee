// Shows its children only where its stencil is drawn, or only where it is not.
#pragma once

#include "engine/scene/Node.h"

namespace velmaroth {

class ClippingNode final : public Node {
 public:
  explicit ClippingNode(Node* stencil) : _stencil(stencil) {}
  static ClippingNode* create(Node* stencil) { return autoreleased<ClippingNode>(stencil); }

  /// The stencil is drawn in this node's space. It may also be some other node's child.
  Node* getStencil() const { return _stencil; }
  void setInverted(bool inverted) { _inverted = inverted; }
  /// At 1 the whole rectangles of the stencil count; below that, only its pixels of a higher alpha.
  void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

  void onEnter() override;
  void onExit() override;

 protected:
  void drawSubtree(Renderer& renderer, const DrawState& state) override;

 private:
  /// A stencil without a parent comes on and off the stage with this node, so that its actions run.
  void setStencilRunning(bool running);

  RefPtr<Node> _stencil;
  bool _inverted = false;
  float _alphaThreshold = 1;
};

}  // namespace velmaroth
