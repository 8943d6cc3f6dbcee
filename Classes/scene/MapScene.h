// The hub of the game: a village with a sign for each activity, and the heroine in the middle.
#pragma once

#include "Classes/component/UIButtonLayer.h"
#include "engine/animation/SkeletonAnimation.h"

namespace velmaroth {

class MapScene final : public StudioLayer {
 public:
  static MapScene* create() { return make<MapScene>(); }
  static Scene* scene() { return Scene::around(create()); }
  bool init();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  bool onBackKeyDown() override;

 private:
  void initElements();
  void initAnimation();
  void addButtonBar();
  /// Starts the next sign blinking.
  void fadeUpdate(float seconds);
  void choose(Button& sign);

  RefPtr<UIButtonLayer> _buttonBar;
  RefPtr<SkeletonAnimation> _character;
  std::size_t _blinkingSigns = 0;
};

}  // namespace velmaroth
