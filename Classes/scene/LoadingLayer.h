// What the loading screen shows: a looping animation, and a bar that fills by the frame whatever is being loaded.
#pragma once

#include "engine/scene/ProgressTimer.h"
#include "framework/layers/LoadingLayerBase.h"

namespace velmaroth {

class LoadingLayer final : public LoadingLayerBase {
 public:
  LoadingLayer();
  static LoadingLayer* create() { return make<LoadingLayer>(); }
  bool init();

 private:
  void initAnimation();
  void updateProgree(float seconds);

  float _percent = 0;
  RefPtr<ProgressTimer> _bar;
};

}  // namespace velmaroth
