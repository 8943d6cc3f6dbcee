#include "framework/paint/ScribbleNode.h"

namespace velmaroth {

bool ScribbleNode::init(Size size) {
  _canvas = RenderTexture::create(size);
  if (!_canvas) return false;
  setAnchorPoint(kAnchorMiddle);
  setContentSize(_canvas->getTexture()->getContentSize());
  _canvas->setPosition(getContentCentre());
  addChild(_canvas);
  return true;
}

bool ScribbleTouchNode::init(Size size) {
  if (!ScribbleNode::init(size)) return false;
  _listener = &addTouchListener(Swallow::Yes);
  _listener->onBegan = [this](Touch& touch) {
    return isShown() && getLocalBounds().contains(convertToNodeSpace(touch.getLocation()));
  };
  _listener->onMoved = [this](Touch& touch) { paint(touch.getPreviousLocation(), touch.getLocation()); };
  return true;
}

}  // namespace velmaroth
