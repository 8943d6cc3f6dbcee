// The scene between two screens. It frees the pictures of the last one, and can load pictures for the next.
#pragma once

#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layer.h"

namespace velmaroth {

class LoadingScene final : public Scene {
 public:
  static LoadingScene* create() { return make<LoadingScene>(); }
  bool init();

  /// A node that has a parent already is left where it is.
  void addLoadingLayer(Node* layer);
  /// Loads a picture in the background. The first call holds the wait until all that were asked for have arrived.
  void loadRes(const std::string& path);
  void loadCallback(Texture2D* texture);

  void onEnterTransitionDidFinish() override;

 private:
  int _picturesAsked = 0;
  int _picturesLoaded = 0;
};

}  // namespace velmaroth
