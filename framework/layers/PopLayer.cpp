#include "framework/layers/PopLayer.h"

#include "engine/input/TouchDispatcher.h"

namespace velmaroth {

PopLayer::PopLayer(Color4B color) : LayerColor(color) {
  addTouchListener(Swallow::Yes).onBegan = [this](Touch&) { return isShown(); };
}

void PopLayer::onEnter() {
  LayerColor::onEnter();
  if (isShown()) TouchDispatcher::getInstance().cancelAll();
}

}  // namespace velmaroth
