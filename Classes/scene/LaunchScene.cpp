/*
 * Loads the numbered pictures of the blossom, plays them once over a white layer and then fades to
 * the home scene.
 */
#include "Classes/scene/LaunchScene.h"

#include "Classes/scene/HomeScene.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"

namespace velmaroth {
namespace {

constexpr int kFrameCount = 49;
constexpr float kFrameSeconds = 0.1f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kFadeSeconds = 1;
constexpr Vec2 kAboveMiddle{0, 100};

void fadeToHome() {
  Director::getInstance().replaceScene(TransitionFade::create(kFadeSeconds, HomeScene::scene()));
}

}  // namespace

bool LaunchScene::init() {
  addChild(LayerColor::create({255, 255, 255, kOpaque}));
  for (int number = 1; number <= kFrameCount; ++number) {
    Texture2D* picture = TextureCache::getInstance().requireImage(format("content/launcher/%d.png", number));
    _frames.push_back(SpriteFrame::whole(picture));
  }
  // Comes after the loading, since the sprite starts from the first frame.
  playAnimation();
  return true;
}

LaunchScene::~LaunchScene() {
  // The frames and the sprite both use the textures, so both have to go before the cache looks for
  // unused ones. The base class would drop the children only after this body, which is too late.
  _frames.clear();
  removeAllChildren();
  TextureCache::getInstance().removeUnusedTextures();
}

void LaunchScene::playAnimation() {
  Sprite* blossom = Sprite::createWithSpriteFrame(_frames.front());
  blossom->setPosition(getContentCentre() + kAboveMiddle);
  addChild(blossom);
  // The home scene is asked for after 49 * 0.1 + 0.5 = 5.4 seconds.
  blossom->runAction(sequence({animate(_frames, kFrameSeconds), after(kLingerSeconds, fadeToHome)}));
}

}  // namespace velmaroth
