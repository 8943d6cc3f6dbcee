// A screen of three layers, background, content and interface, that hears the back key while it is on the stage.
#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"

namespace velmaroth {

class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  /// True keeps the key from the layers that entered earlier.
  virtual bool onBackKeyDown() { return false; }
};

class CFLayer : public Layer, public KeypadDelegate {
 public:
  CFLayer();

  Layer* getBgLayer() const { return _bgLayer; }
  Layer* getContentLayer() const { return _contentLayer; }
  Layer* getUILayer() const { return _uiLayer; }
  void addToBgLayer(Node* node, int z = 0, int tag = 0) { _bgLayer->addChild(node, z, tag); }
  void addToContentLayer(Node* node, int z = 0, int tag = 0) { _contentLayer->addChild(node, z, tag); }
  void addToUILayer(Node* node, int z = 0, int tag = 0) { _uiLayer->addChild(node, z, tag); }

  void onEnter() override;
  void onExit() override;

 private:
  RefPtr<Layer> _bgLayer = Layer::create();
  RefPtr<Layer> _contentLayer = Layer::create();
  RefPtr<Layer> _uiLayer = Layer::create();
  Subscription _backKey;
};

}  // namespace velmaroth
