/*
 * Creates the render texture behind a canvas, fades its paint away on request and, in the touch
 * kind, turns finger moves into strokes.
 */
#include "framework/paint/ScribbleNode.h"

#include "engine/action/Actions.h"

namespace velmaroth {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

bool ScribbleNode::init(Size size) {
  _canvas = RenderTexture::create(size);
  if (!_canvas) return false;
  setAnchorPoint(kAnchorMiddle);
  setContentSize(_canvas->getTexture()->getContentSize());
  _canvas->setPosition(getContentCentre());
  addChild(_canvas);
  return true;
}

void ScribbleNode::fadeAndReset() {
  const bool woken = !isRunning();
  // Paired with the `onExit` in `reset`, which runs only if the canvas was woken here.
  if (woken) onEnter();
  Sprite* picture = _canvas->getSprite();
  const auto reset = [this, picture, woken] {
    resetCanvas();
    // The fade changed the sprite, not the paint. Without these two lines, later strokes would
    // stay invisible.
    picture->setOpacity(kOpaque);
    picture->setColor(kWhite);
    if (woken) onExit();
  };
  picture->runAction(sequence({spawn({fadeOut(kFadeSeconds), tintTo(kFadeSeconds, kBlack)}), call(reset)}));
}

bool ScribbleTouchNode::init(Size size) {
  if (!ScribbleNode::init(size)) return false;
  _listener = &addTouchListener(Swallow::Yes);
  _listener->onBegan = [this](Touch& touch) {
    return isShown() && getLocalBounds().contains(convertToNodeSpace(touch.getLocation()));
  };
  // Only a move paints here, so a finger that taps without moving leaves no mark.
  _listener->onMoved = [this](Touch& touch) { paint(touch.getPreviousLocation(), touch.getLocation()); };
  return true;
}

}  // namespace velmaroth
