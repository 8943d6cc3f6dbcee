/*
 * Draws the loading background and a looping layout, then swaps the layout's own full bar for a
 * timer that grows frame by frame. The background is enough for init to succeed; the layout and
 * bar are extras.
 */
#include "Classes/scene/LoadingLayer.h"

#include "Classes/SceneController.h"
#include "engine/ui/LayoutRoot.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr int kBackgroundZ = 15;
constexpr int kLayoutZ = 999;
constexpr Vec2 kBarLift{0, 5};
constexpr double kPercentPerFrame = 2.3;
constexpr float kNearlyFull = 99;

}  // namespace

LoadingLayer::LoadingLayer() : LoadingLayerBase(*SceneController::getInstance()) {}

bool LoadingLayer::init() {
  auto* background = Sprite::createOrBlank("content/bg/loading_bg.png");
  background->setPosition(CMVisibleRect::getCenterOfScene());
  addChild(background, kBackgroundZ);
  initAnimation();
  return true;
}

void LoadingLayer::initAnimation() {
  auto* layout = LayoutRoot::create("ui/loading.csb");
  if (!layout) return;
  layout->fitTo(getContentSize());
  addChild(layout, kLayoutZ);
  layout->getTimeline().play("standby", Loop::Yes);
  if (Node* fullBar = layout->findByName("progressbar_5")) fullBar->setVisible(false);

  Node* frame = layout->findByName("progressbar_bg_6");
  // Without the frame nothing is scheduled, so updateProgree never meets a null `_bar`.
  if (!frame) return;
  _bar = ProgressTimer::create(*Sprite::createOrBlank("ui/loading/bar.png"));
  _bar->setName("progress");
  // Midpoint and change rate together make the bar grow from the left, in width alone.
  _bar->setMidpoint({0, 0});
  _bar->setBarChangeRate({1, 0});
  _bar->setPosition(frame->getContentCentre() + kBarLift);
  frame->addChild(_bar);
  schedule("progress", Timing::everyFrame(), [this](float seconds) { updateProgree(seconds); });
}

void LoadingLayer::updateProgree(float /*seconds*/) {
  // After 43 frames the bar stands at 98.9, so the 44th still adds and brings 101.2; later calls
  // return here.
  if (_percent >= kNearlyFull) return;
  _percent = static_cast<float>(_percent + kPercentPerFrame);
  _bar->setPercentage(_percent);
}

}  // namespace velmaroth
