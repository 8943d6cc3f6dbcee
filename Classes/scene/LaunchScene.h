// A white screen on which a blossom opens, frame by frame, before the home screen fades in.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"

namespace velmaroth {

class LaunchScene final : public Layer {
 public:
  static Scene* scene() { return Scene::around(create()); }
  static LaunchScene* create() { return make<LaunchScene>(); }
  bool init();
  ~LaunchScene() override;

  void playAnimation();

  /// Kept for the owner; the screen never calls it.
  std::function<void()> getEndCallBack() const { return _onEnd; }
  void setEndCallBack(std::function<void()> callback) { _onEnd = std::move(callback); }

 private:
  std::vector<SpriteFrame> _frames;
  std::function<void()> _onEnd;
};

}  // namespace velmaroth
