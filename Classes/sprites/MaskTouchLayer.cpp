/*
 * Gives the layer its colour and a listener that swallows nothing, so a touch calls
 * `touchEventCallback` and still reaches other nodes.
 */
#include "Classes/sprites/MaskTouchLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Notify.h"

namespace velmaroth {

bool MaskTouchLayer::init(Color4B color) {
  setFill(color);
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint({});
  addTouchListener(Swallow::No).onBegan = [this](Touch&) {
    logLine("touch mask layer``````");
    notify(touchEventCallback);
    return true;
  };
  return true;
}

}  // namespace velmaroth
