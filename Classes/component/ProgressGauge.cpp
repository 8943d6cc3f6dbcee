/*
 * Wraps a vertical progress timer in a frame sprite and moves the whole gauge on and off its place
 * with eased slides.
 */
#include "Classes/component/ProgressGauge.h"

#include "engine/action/Actions.h"

namespace velmaroth {
namespace {

constexpr Vec2 kBounce{10, 0};
constexpr float kBounceSeconds = 0.05f;

ActionPtr slide(float seconds, Vec2 position) {
  return eased(ease::backInOut, moveTo(seconds, position));
}

}  // namespace

ProgressGauge::ProgressGauge(const std::string& frame)
    : _progressBar(ProgressTimer::create(*Sprite::createOrBlank(kFillingPicture))) {
  setTexture(frame);
  setName("gauge");
  // The midpoint at the bottom and a change rate of 0 across let only the height follow the
  // percentage.
  _progressBar->setMidpoint({0, 0});
  _progressBar->setBarChangeRate({0, 1});
  _progressBar->setPosition(getContentCentre());
  addChild(_progressBar);
}

void ProgressGauge::slideIn(float seconds, Vec2 position) {
  stopAllActions();
  // The two short moves cancel out: a gauge bound for x = 100 goes on to 90 and ends at 100.
  runAction(sequence({slide(seconds, position), moveBy(kBounceSeconds, -kBounce), moveBy(kBounceSeconds, kBounce)}));
}

void ProgressGauge::slideOut(float seconds, Vec2 position) {
  stopAllActions();
  runAction(slide(seconds, position));
}

}  // namespace velmaroth
