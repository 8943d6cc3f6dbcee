// The splash screen: the studio's picture, and then a fade straight to the home screen.
#pragma once

#include "Classes/component/PicturesAhead.h"
#include "engine/scene/Layer.h"

namespace velmaroth {

class DefaultScene final : public Layer {
 public:
  static DefaultScene* create() { return make<DefaultScene>(); }
  static Scene* scene() { return Scene::around(create()); }
  ~DefaultScene() override;
  bool init();

  /// Plays a sprite sheet once, row by row, and then that step of a chain of sheets which ends by going home.
  void playAnim(int rows, int columns, int frameCount, Vec2 position, const std::string& sheet, int nextStep,
                float secondsPerFrame);

 private:
  void playChainStep(int step);

  /// Loaded while the splash is shown, so that the home screen is built at once.
  PicturesAhead _homePictures;
};

}  // namespace velmaroth
