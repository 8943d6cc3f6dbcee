/*
 * Reports loading as complete from the start, and loadRes takes that back until as many pictures
 * have arrived as were asked for.
 */
#include "Classes/scene/LoadingScene.h"

#include "Classes/SceneController.h"
#include "Classes/component/SpineUtils.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {

bool LoadingScene::init() {
  SceneController::getInstance()->loadingComplete();
  return true;
}

void LoadingScene::addLoadingLayer(Node* layer) {
  if (layer && !layer->getParent()) addChild(layer);
}

void LoadingScene::loadRes(const std::string& path) {
  // Counted before the request, so a picture that arrives at once is measured against the right
  // total.
  if (_picturesAsked++ == 0) SceneController::getInstance()->resLoading();
  TextureCache::getInstance().addImageAsync(path, weakly(this, [this](Texture2D* texture) { loadCallback(texture); }));
}

void LoadingScene::loadCallback(Texture2D* /*texture*/) {
  if (++_picturesLoaded >= _picturesAsked) SceneController::getInstance()->loadingComplete();
}

void LoadingScene::onEnterTransitionDidFinish() {
  Scene::onEnterTransitionDidFinish();
  // Goes first, so that textures given up here can be freed by the next call.
  SpineUtils::dropUnusedDisplayTexs();
  TextureCache::getInstance().removeUnusedTextures();
}

}  // namespace velmaroth
