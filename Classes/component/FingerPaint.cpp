#include "Classes/component/FingerPaint.h"

#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr float kBrushAlphaTest = 0.5f;
constexpr SoundId kStrokeSoundId = 1123;

}  // namespace

bool FingerPaint::init(Node& owner, const Setup& setup) {
  _canvas = ScribbleShapeNode::create(setup.size);
  if (!_canvas) return false;
  _canvas->getScribble().setBrushAlphaTestValue(kBrushAlphaTest);
  _canvas->antiAliasing();
  _canvas->useBrush(setup.brush, Scribble::BrushType::Replace, 1);
  _canvas->setShape(setup.shape);

  _listener = &owner.addTouchListener(Swallow::No);
  _listener->setEnabled(false);
  _listener->onBegan = [sound = setup.strokeSound](Touch&) {
    if (!sound.empty()) CMAudioUtil::playEffectWithStop(sound, Loop::Yes, kStrokeSoundId);
    return true;
  };
  _listener->onMoved = [canvas = _canvas](Touch& touch) {
    canvas->paint(touch.getPreviousLocation(), touch.getLocation());
  };
  if (!setup.strokeSound.empty()) {
    _listener->onEnded = _listener->onCancelled = [](Touch&) { CMAudioUtil::stopAllEffect(); };
  }
  return true;
}

}  // namespace velmaroth
