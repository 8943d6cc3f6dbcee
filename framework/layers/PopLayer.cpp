/*
 * Claims touches that begin while the veil holds, and on entering ends those already under way.
 */
#include "framework/layers/PopLayer.h"

#include "engine/input/TouchDispatcher.h"

namespace velmaroth {

PopLayer::PopLayer(Color4B color) : LayerColor(color) {
  // Asked afresh for each touch, so an override of `isHolding` decides at that moment.
  addTouchListener(Swallow::Yes).onBegan = [this](Touch&) { return isHolding(); };
}

void PopLayer::onEnter() {
  LayerColor::onEnter();
  if (isHolding()) TouchDispatcher::getInstance().cancelAll();
}

}  // namespace velmaroth
