/*
 * Stacks the three layers by z order, and listens for the back key from `onEnter` to `onExit`.
 */
#include "framework/layers/CFLayer.h"

namespace velmaroth {
namespace {

constexpr int kContentZ = 50;
constexpr int kInterfaceZ = 100;

}  // namespace

CFLayer::CFLayer() {
  addChild(_bgLayer);
  addChild(_contentLayer, kContentZ);
  addChild(_uiLayer, kInterfaceZ);
}

void CFLayer::onEnter() {
  _backKey = EventDispatcher::getInstance().addBackKeyHandler([this] { return onBackKeyDown(); });
  Layer::onEnter();
}

void CFLayer::onExit() {
  // Letting go of the subscription ends the listening.
  _backKey = nullptr;
  Layer::onExit();
}

}  // namespace velmaroth
