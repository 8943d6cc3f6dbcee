/*
 * Starts the game and follows it in and out of the background. A start hook builds the one
 * application object, and onLaunch prepares the stage before it builds and runs the first scene.
 * Going to the background stops the director's animation; coming back restarts it and asks for a
 * cross-promotion ad.
 */
#include "Classes/GameApp.h"

#include "Classes/scene/DefaultScene.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "framework/services/AdsManager.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr Size kDesignSize{640, 960};
constexpr float kFrameSeconds = 1.f / 60;

const StartHook kStartHook([] {
  logTagged(LogPriority::Debug, "main", "Velmaroth is starting");
  static GameApp application;
});

}  // namespace

void GameApp::prepareStage() {
  Director& director = Director::getInstance();
  // An existing view is kept, so a repeated call sets up the rest again without opening a second
  // view.
  if (!director.getGLView()) director.setGLView(GLView::create("TARN0235"));
  CMVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
  director.setAnimationInterval(kFrameSeconds);
  FileUtils::setSearchPaths({"ui", "content", "studio", "sound", "particle"});
}

GLContextAttributes GameApp::getGLContextAttributes() const {
  return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApp::onLaunch() {
  prepareStage();
  Director::getInstance().runWithScene(DefaultScene::scene());
  return true;
}

void GameApp::onEnterBackground() {
  Director::getInstance().stopAnimation();
}

void GameApp::onEnterForeground() {
  Director::getInstance().startAnimation();
  AdsManager::getInstance()->showAds(ADS_TYPE::CrossPromotion);
}

}  // namespace velmaroth
