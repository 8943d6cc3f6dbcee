/*
 * Sizes layers to the window, fills colour layers and wraps a node in a scene.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace velmaroth {

Layer::Layer() {
  setAnchorPoint(kAnchorMiddle);
  setIgnoreAnchorPointForPosition(true);
  // Read once, at construction: a later change of the view does not resize the layer.
  Node::setContentSize(Director::getInstance().getVisibleSize());
}

void LayerColor::setFill(Color4B color) {
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
  // `state.opacity` already includes the node's own opacity, multiplied in by `visit`.
  renderer.drawColor(state.transform, getLocalBounds(), premultiplied(getColor(), state.opacity));
}

Scene* Scene::around(Node* layer) {
  Scene* scene = create();
  scene->addChild(layer);
  return scene;
}

}  // namespace velmaroth
