/*
 * Walks through the letter scene from the card's front to the final show and checks what ties the
 * steps together: moving on, loading ahead, the rating dialog and the removal of the old layer.
 * enterAs() sets the entry count and then opens the scene, as the count decides whether the rating
 * dialog greets the player. The last test uses the plainer StageTest fixture and changes layers by
 * hand.
 */
#include "Classes/GameData.h"
#include "Classes/scene/Letter/Letter.h"
#include "Classes/scene/Letter/LetterScene.h"
#include "Classes/scene/Letter/LetterSend.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

class LetterSceneTest : public GameTest {
 protected:
  LetterScene& enterAs(int entry) {
    GameData::getInstance()->setRateUsTime(entry);
    return open<LetterScene>();
  }
  // The reference cast throws if the current layer is of another class, which ends the test
  // instead of reading a wrong step.
  static LetterStepType stepOf(const LetterScene& letter) {
    return dynamic_cast<LetterBaseLayer&>(*letter.getCurrentLayer()).getLetterStepType();
  }
};

TEST_F(LetterSceneTest, EachPressOfNextMovesOneStepEvenWhenItIsDoubled) {
  const LetterScene& letter = enterAs(1);
  for (const LetterStepType step : {LetterStepType::Back, LetterStepType::Send, LetterStepType::Show}) {
    EXPECT_FALSE(view("btn_camera").isVisible());
    tap(view("BottomNext"));
    // The second tap follows with no wait between, while the first one's slide is still to come,
    // and must not skip a step.
    tap(view("BottomNext"));
    wait(0.5f);
    EXPECT_EQ(stepOf(letter), step);
    // Only the new step may be left; the one that slid out has to be gone by now.
    EXPECT_EQ(letter.getContentLayer()->getChildren().size(), 1U);
    EXPECT_TRUE(view("BottomNext").isShown());
  }
  EXPECT_TRUE(view("btn_camera").isShown());
}

TEST_F(LetterSceneTest, TheMailboxsPicturesAreLoadedOnceTheCardsBackHasSlidIn) {
  enterAs(1);
  const auto held = [](const std::string& picture) {
    return TextureCache::getInstance().getTextureForKey(picture) != nullptr;
  };
  const std::vector<std::string> pictures = LetterSend::getPictures();
  // Keeps the checks below from passing on an empty list, for which none_of is true and the loop
  // does nothing.
  ASSERT_THAT(pictures, testing::Contains("ui/letter/lane.jpg"));
  tap(view("BottomNext"));
  frame();
  EXPECT_TRUE(std::ranges::none_of(pictures, held)) << "not in the frames of the press and the slide";
  wait(0.5f + 0.2f);  // the slide, and a frame for each picture
  TextureCache::getInstance().removeUnusedTextures();
  for (const std::string& picture : pictures) EXPECT_TRUE(held(picture)) << picture;
}

TEST_F(LetterSceneTest, AsksForARatingOnEveryThirdEntryAndBeforeLeavingByTheBackKey) {
  enterAs(2);
  EXPECT_EQ(dialog(), "");
  back();
  EXPECT_EQ(dialog(), "title1");
  // Declining keeps the player in the scene. The next entry is the third, and its dialog comes
  // without the back key.
  answer("btn_no");
  wait(0.5f);
  enterAs(3);
  EXPECT_EQ(dialog(), "rate");
}

TEST_F(LetterSceneTest, ASpareStickerStaysOnlyNearTheLetterPoint) {
  writePicture("Letter/star/1.png", {40, 40}, kRed);
  // Lets the red star just written to the scratch folder be found.
  FileUtils::setSearchPaths({"content", _scratch.getPath() / "assets"});
  Letter* card = show(Letter::create(), Vec2{320, 480});
  card->setLetterPoint({320, 480});
  card->addSticker("star", 2, 0);
  card->addSticker("star", 1, 0);
  const Vec2 corner{120, 344};
  // Both drops lie straight below the letter point at height 480: 220 away the sticker stays, 280
  // away it goes.
  drag(corner, {320, 260}, 2);
  wait(0.3f);
  EXPECT_THAT(pixelAt({320, 260}), looksLike(kRed));
  drag({320, 260}, {320, 200}, 2);
  wait(0.3f);
  EXPECT_THAT(pixelAt({320, 200}), testing::Not(looksLike(kRed)));
}

using LetterSceneWithoutAssetsTest = StageTest;

TEST_F(LetterSceneWithoutAssetsTest, EveryStepCanStillBeShownAndTouched) {
  GameData::getInstance()->setRateUsTime(1);
  LetterScene* letter = show(LetterScene::create());
  ASSERT_NE(letter, nullptr);
  for (const LetterStepType step : {LetterStepType::Front, LetterStepType::Back, LetterStepType::Send}) {
    drag({250, 520}, {370, 600}, 3);
    // A weak pointer does not keep the old layer alive, so null after the slide means that nothing
    // else holds it either.
    const WeakPtr<StepLayer> left = letter->getCurrentLayer();
    letter->translateLayer(left, step);
    wait(0.5f);
    EXPECT_EQ(left.get(), nullptr);
  }
}

}  // namespace
}  // namespace velmaroth
