/*
 * Prepares a canvas masked by a shape and a listener that paints from a finger's previous position
 * to its present one. init must have succeeded before setEnabled is called, since the listener
 * does not exist until then.
 */
#include "Classes/component/FingerPaint.h"

#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr float kBrushAlphaTest = 0.5f;
constexpr SoundId kStrokeSoundId = 1123;

}  // namespace

bool FingerPaint::init(Node& owner, const Setup& setup) {
  _scribbleCanvas = ScribbleShapeNode::create(setup.size);
  if (!_scribbleCanvas) return false;
  _scribbleCanvas->getScribble().setBrushAlphaTestValue(kBrushAlphaTest);
  _scribbleCanvas->antiAliasing();
  _scribbleCanvas->useBrush(setup.brush, Scribble::BrushType::Replace, 1);
  _scribbleCanvas->setShape(setup.shape);

  _scribbleListener = &owner.addTouchListener(Swallow::No);
  _scribbleListener->setEnabled(false);
  // The sound is copied because `setup` is only borrowed for this call, while the listener goes on
  // living.
  _scribbleListener->onBegan = [sound = setup.strokeSound](Touch&) {
    if (!sound.empty()) CMAudioUtil::playEffectWithStop(sound, Loop::Yes, kStrokeSoundId);
    return true;
  };
  // The captured reference keeps the canvas alive for as long as the listener can paint on it.
  _scribbleListener->onMoved = [canvas = _scribbleCanvas](Touch& touch) {
    canvas->paint(touch.getPreviousLocation(), touch.getLocation());
  };
  if (!setup.strokeSound.empty()) {
    _scribbleListener->onEnded = _scribbleListener->onCancelled = [](Touch&) { CMAudioUtil::stopAllEffect(); };
  }
  return true;
}

}  // namespace velmaroth
