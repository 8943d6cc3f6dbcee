#include "Classes/component/HairColorManager.h"
#include "Classes/component/ImageColorSpace.h"
#include "engine/scene/Sprite.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

class HairColorTest : public StageTest {
 protected:
  /// What the screen shows of a picture of one colour, in a preset.
  Color4B dyed(Color4B color, int preset) {
    const std::string path = writePicture("hair.png", {8, 8}, color);
    show(Sprite::createWithTexture(HairColorManager::getInstance()->getImageTexure(path, preset)), Vec2{50, 50});
    frame();
    return pixelAt({50, 50});
  }
};

TEST_F(HairColorTest, ThePresetsGiveExactColours) {
  constexpr Color4B kBrown{120, 60, 20, 255};
  constexpr Color4B kGrey{128, 128, 128, 255};
  // Worked out by hand: the light tone of the hair, whose middle channel is lifted toward white; a hue turned past a
  // full circle; and the small push of saturation of preset 4 on a colour far from full saturation.
  constexpr Color4B kLightHair{255, 223, 176, 255};
  constexpr Color4B kViolet{200, 0, 255, 255};
  const std::vector<std::tuple<Color4B, int, Color4B>> cases{{kRed, 1, {173, 243, 12, 255}},
                                                             {kRed, 2, {188, 5, 249, 255}},
                                                             {kRed, 3, {0, 43, 255, 255}},
                                                             {kRed, 4, {255, 0, 216, 255}},
                                                             {kBrown, 1, {51, 116, 24, 255}},
                                                             {kBrown, 3, {44, 20, 120, 255}},
                                                             {kBrown, 4, {120, 20, 65, 255}},
                                                             {kLightHair, 1, {186, 252, 179, 255}},
                                                             {kLightHair, 3, {207, 176, 255, 255}},
                                                             {kViolet, 1, {243, 31, 12, 255}},
                                                             {kGrey, 1, kGrey},
                                                             {kSolidBlack, 4, kSolidBlack}};
  for (const auto& [color, preset, expected] : cases) EXPECT_EQ(dyed(color, preset), expected) << "preset " << preset;
}

TEST_F(HairColorTest, SaturationAndBrightnessShiftACopyAndKeepItsAlpha) {
  const std::vector<std::tuple<Color4B, hsvData, Color4B>> cases{{{100, 50, 0, 128}, {0, 0, 50}, {88, 76, 63, 128}},
                                                                 {{100, 50, 0, 128}, {0, 0, -50}, {51, 26, 0, 128}},
                                                                 {{200, 100, 50, 255}, {0, 50, 0}, {250, 84, 0, 255}},
                                                                 {{0, 0, 0, 77}, {0, 0, 50}, {0, 0, 0, 77}}};
  for (const auto& [color, shift, expected] : cases) {
    auto* image = autoreleased<Image>(1, 1, std::vector{color});
    EXPECT_EQ(ImageColorSpace::imageWithHSB(image, shift.hue, shift.saturation, shift.brightness)->getPixel(0, 0),
              expected);
    EXPECT_EQ(image->getPixel(0, 0), color);
    EXPECT_EQ(ImageColorSpace::imageWithHSB(image, 0, 0, 0), image);
  }
}

TEST_F(HairColorTest, AnUnknownPresetOrAMissingFileIsLoggedAndGivesAnEmptyTexture) {
  HairColorManager& colors = *HairColorManager::getInstance();
  const std::string path = writePicture("hair.png", {8, 8}, kRed);
  for (const int preset : {0, 5, -1}) {
    EXPECT_TRUE(colors.getImageTexure(path, preset)->isEmpty());
    EXPECT_TRUE(hasLogged("no hair colour " + std::to_string(preset)));
  }
  EXPECT_TRUE(colors.getImageTexure("nowhere.png", 1)->isEmpty());
  EXPECT_TRUE(hasLogged("Create PixelData error!"));
}

TEST_F(HairColorTest, APictureDyedAheadIsHandedOverOnceWhileItsPreparationLivesAndIsTheNewest) {
  HairColorManager& colors = *HairColorManager::getInstance();
  const std::string path = writePicture("hair.png", {8, 8}, {120, 60, 20, 255});
  const std::string second = writePicture("second.png", {8, 8}, kRed);
  auto prepared = colors.prepare({second, path}, 3);
  // Begun by the first frame, and then one a frame.
  for (int i = 0; i < 3; ++i) frame();
  std::filesystem::remove(path);  // so that only a picture dyed ahead can show it
  std::filesystem::remove(second);
  EXPECT_TRUE(colors.getImageTexure(path, 4)->isEmpty()) << "another colour";
  const RefPtr<Texture2D> ahead = colors.getImageTexure(path, 3);
  show(Sprite::createWithTexture(ahead), Vec2{50, 50});
  frame();
  EXPECT_EQ(pixelAt({50, 50}), (Color4B{44, 20, 120, 255})) << "as it is dyed on the spot";
  EXPECT_TRUE(colors.getImageTexure(path, 3)->isEmpty()) << "once";

  const auto newer = colors.prepare({}, 3);
  EXPECT_TRUE(colors.getImageTexure(second, 3)->isEmpty()) << "an older preparation";
  prepared.reset();
  EXPECT_TRUE(colors.getImageTexure(second, 3)->isEmpty());
}

TEST_F(HairColorTest, APictureAskedForBeforeItIsDyedAheadIsDyedOnceOnTheSpotAndNotAgainInTheBackground) {
  HairColorManager& colors = *HairColorManager::getInstance();
  const std::string first = writePicture("hair.png", {8, 8}, {120, 60, 20, 255});
  const std::string second = writePicture("second.png", {8, 8}, kRed);
  frame();  // which makes the renderer's own texture
  // Neither begun; the first under way and the second not begun; the first handed over and the second under way.
  for (const int framesAhead : {0, 1, 2}) {
    const auto prepared = colors.prepare({first, second}, 3);
    for (int i = 0; i < framesAhead; ++i) frame();
    const std::array worn{colors.getImageTexure(first, 3), colors.getImageTexure(second, 3)};
    const int living = Texture2D::liveCount();
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(Texture2D::liveCount(), living) << "asked for " << framesAhead << " frames after";
    EXPECT_TRUE(std::ranges::none_of(worn, &Texture2D::isEmpty));
  }
}

TEST_F(HairColorTest, APictureDyedOnTheSpotBeforeItsTurnIsNotReadAgainInTheBackground) {
  HairColorManager& colors = *HairColorManager::getInstance();
  const std::string first = writePicture("hair.png", {8, 8}, kRed);
  const std::string second = writePicture("second.png", {8, 8}, kRed);
  const auto prepared = colors.prepare({first, second}, 3);
  EXPECT_FALSE(colors.getImageTexure(second, 3)->isEmpty());
  std::filesystem::remove(second);  // so that a dye of it begun now would find it missing, and say so
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_FALSE(hasLogged("not found"));
}

}  // namespace
}  // namespace velmaroth
