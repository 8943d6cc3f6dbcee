/*
 * Draws the stencil into a mask, then the node and its children through it.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/graphics/Renderer.h"

namespace velmaroth {

void ClippingNode::onEnter() {
  Node::onEnter();
  setStencilRunning(true);
}

void ClippingNode::onExit() {
  setStencilRunning(false);
  Node::onExit();
}

void ClippingNode::setStencilRunning(bool running) {
  // A stencil with a parent enters and exits through that parent, so it is left alone here.
  if (!_stencil || _stencil->getParent() || _stencil->isRunning() == running) return;
  if (running) {
    _stencil->onEnter();
  } else {
    _stencil->onExit();
  }
}

void ClippingNode::drawSubtree(Renderer& renderer, const DrawState& state) {
  renderer.beginMask(_alphaThreshold);
  // Opacity 1 keeps this node's own fading out of the alpha that the threshold judges.
  if (_stencil) _stencil->visit(renderer, {state.transform, 1});
  renderer.applyMask(_inverted);
  Node::drawSubtree(renderer, state);
  renderer.endMask();
}

}  // namespace velmaroth
