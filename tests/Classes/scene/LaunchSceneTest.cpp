/*
 * Follows the launch animation by the clock, checking which frame shows, when the home scene takes
 * over and that the frames then leave the cache.
 */
#include "Classes/scene/HomeScene.h"
#include "Classes/scene/LaunchScene.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using LaunchSceneTest = GameTest;

// Only looks the frame up and does not load it, so null means that it is not cached.
Texture2D* cachedFrame(int number) {
  return TextureCache::getInstance().getTextureForKey(format("content/launcher/%d.png", number));
}

TEST_F(LaunchSceneTest, PlaysItsFramesOnceThenFadesHomeAndLetsThemGo) {
  run(LaunchScene::scene());
  running<LaunchScene>()->setEndCallBack([] { ADD_FAILURE() << "the end callback is only kept"; });
  EXPECT_TRUE(running<LaunchScene>()->getEndCallBack());
  const auto& blossom = dynamic_cast<Sprite&>(*running<LaunchScene>()->getChildren().back());
  EXPECT_THAT(pixelAt({20, 20}), looksLike(kSolidWhite));
  // A small offset keeps the samples, taken every 0.1 seconds, away from the moments at which the
  // frames change.
  wait(0.03f);
  for (int number = 1; number <= 49; ++number, wait(0.1f)) {
    ASSERT_NE(cachedFrame(number), nullptr);
    ASSERT_EQ(blossom.getTexture(), cachedFrame(number)) << number;
  }
  wait(0.35f);
  ASSERT_NE(running<LaunchScene>(), nullptr);
  EXPECT_EQ(blossom.getTexture(), cachedFrame(49));
  wait(1.25f);
  EXPECT_NE(running<HomeScene>(), nullptr);
  EXPECT_EQ(cachedFrame(1), nullptr);
  EXPECT_EQ(cachedFrame(49), nullptr);
}

}  // namespace
}  // namespace velmaroth
