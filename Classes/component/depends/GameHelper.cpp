#include "Classes/component/depends/GameHelper.h"

#include <limits>

#include "engine/scene/Director.h"
#include "framework/layers/PopLayer.h"

namespace velmaroth {
namespace {

constexpr int kLockTag = 110101;

}  // namespace

GameHelper* GameHelper::getInstance() {
  static auto* instance = new GameHelper;
  return instance;
}

void GameHelper::lockScreen() {
  Scene* scene = Director::getInstance().getRunningScene();
  if (!scene || scene->getChildByTag(kLockTag)) return;
  scene->addChild(PopLayer::create({}), std::numeric_limits<int>::max(), kLockTag);
}

void GameHelper::unLockScreen() {
  if (Scene* scene = Director::getInstance().getRunningScene()) scene->removeChildByTag(kLockTag);
}

}  // namespace velmaroth
