/*
 * Draws a small skeleton at (100, 100) and judges slot changes by the pixels that come out. The
 * fixture builds the atlas, the skeleton and a flag that is red above and blue below anew for each
 * test. Changes go through static calls that share one list of display textures, which the tests
 * read to see what is still held and what a change of scene lets go. Missing names and a null
 * model must leave the picture as it was.
 */
#include "Classes/SceneEnterController.h"
#include "Classes/component/SpineUtils.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

constexpr const char* kAtlas = R"({"pages": [{"image": "page.png",
  "regions": {"green": [2, 2, 16, 16], "white": [22, 2, 16, 16]}}]})";

// Placed at (100, 100), the square covers 60 to 140 both ways, its twin 160 to 240 across, and the
// mesh is a triangle with corners (300, 60), (380, 60) and (300, 140). Square and twin share one
// region, so a change made to the region instead of the slot would show on both.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "square", "bone": "root", "attachment": {"region": "green", "centre": [0, 0], "size": [80, 80]}},
    {"name": "twin", "bone": "root", "attachment": {"region": "green", "centre": [100, 0], "size": [80, 80]}},
    {"name": "mesh", "bone": "root", "attachment": {"region": "green", "vertices": [200, -40, 280, -40, 200, 40],
      "uvs": [0, 1, 1, 1, 0, 0], "triangles": [0, 1, 2]}},
    {"name": "bare", "bone": "root"}],
  "skins": {"winter": {"square": {"region": "white", "centre": [0, 0], "size": [80, 80]}}}})";

class SpineUtilsTest : public GameTest {
 protected:
  SpineUtilsTest() {
    writePicture("page.png", {40, 20}, {{kGreen, kSolidWhite}});
    _model =
        show(SkeletonAnimation::create(writeAsset("s.json", kSkeleton), writeAsset("s.atlas", kAtlas)), Vec2{100, 100});
  }

  SkeletonAnimation* _model = nullptr;
  std::string _flag = writePicture("flag.png", {40, 40}, {{kRed}, {kBlue}});
};

TEST_F(SpineUtilsTest, APictureFillsItsOwnSlotAndNoOther) {
  SpineUtils::changeDisplay(_model, "square", _flag);
  SpineUtils::changeDisplay(_model, "mesh", _flag);
  EXPECT_THAT(pixelAt({100, 120}), looksLike(kRed));
  EXPECT_THAT(pixelAt({100, 80}), looksLike(kBlue));
  EXPECT_THAT(pixelAt({200, 120}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({305, 120}), looksLike(kRed));
  // Two slots were given the same path, yet the list holds one texture for it.
  EXPECT_EQ(SpineUtils::getDisplayTexs().size(), 1);

  SpineUtils::changeDisplayByRendertextrure(_model, "twin", TextureCache::getInstance().addImage(_flag));
  // The upper half, red after changeDisplay, is blue here: this call shows the texture the other
  // way up.
  EXPECT_THAT(pixelAt({200, 120}), looksLike(kBlue));
  SpineUtils::changeSkin(_model, "winter", "square");
  EXPECT_THAT(pixelAt({100, 120}), looksLike(kSolidWhite));
}

TEST_F(SpineUtilsTest, WhatIsMissingChangesNothing) {
  SpineUtils::changeDisplay(_model, "square", "nowhere.png");
  SpineUtils::changeDisplay(_model, "bare", _flag);
  SpineUtils::changeDisplay(_model, "hat", _flag);
  SpineUtils::changeDisplay(nullptr, "square", _flag);
  SpineUtils::changeSkin(_model, "summer", "square");
  SpineUtils::changeSkin(_model, "winter", "hat");
  // Skin and slot both exist here, but the winter skin has an attachment for the square alone.
  SpineUtils::changeSkin(_model, "winter", "twin");
  EXPECT_THAT(pixelAt({100, 100}), looksLike(kGreen));
  for (const char* line : {"==== attachment is nullptr ====", "not found skin named : summer!",
                           "not found slot named : hat!", "not found attachment in skin named : winter!"}) {
    EXPECT_TRUE(hasLogged(line)) << line;
  }
}

TEST_F(SpineUtilsTest, TexturesThatNoSlotShowsAnyMoreAreLetGo) {
  const RefPtr<Image> image = Image::load(_flag);
  const int before = Texture2D::liveCount();
  for (int change = 0; change < 10; ++change) {
    auto* texture = autoreleased<Texture2D>();
    texture->initWithImage(image);
    SpineUtils::changeDisplay(_model, "square", texture);
    frame();
  }
  EXPECT_LE(Texture2D::liveCount(), before + 2);

  SpineUtils::changeDisplay(_model, "twin", _flag);
  SpineUtils::dropUnusedDisplayTexs();
  // Both entries are on show, the loop's last texture on the square and the flag on the twin, so
  // neither may be dropped.
  EXPECT_EQ(SpineUtils::getDisplayTexs().size(), 2);
  SceneEnterController::getInstance()->enterMapScene();
  wait(1.1f);
  EXPECT_TRUE(SpineUtils::getDisplayTexs().empty());
  EXPECT_EQ(TextureCache::getInstance().getTextureForKey(_flag), nullptr);
}

TEST_F(SpineUtilsTest, APointIsInASlotOnlyStrictlyInsideWhatWasDrawn) {
  const Slot* square = _model->findSlot("square");
  EXPECT_FALSE(SpineUtils::isPointInSlot(square, {}));
  // Hiding the slot must not stop it from answering, since the test goes by the corners.
  SpineUtils::slotShow(_model, "square", false);
  frame();
  EXPECT_TRUE(SpineUtils::isPointInSlot(square, {139, 61}));
  // The right edge is at 100 + 40 = 140, and a point on an edge counts as outside.
  EXPECT_FALSE(SpineUtils::isPointInSlot(square, {140, 100}));

  Slot diamond;
  // Inside means |x| + |y| below 10: (-4, 4) gives 8, while (-8, 8) gives 16 although it lies
  // within the bounding box.
  diamond.corners = {.topLeft{0, 10}, .bottomLeft{-10, 0}, .topRight{10, 0}, .bottomRight{0, -10}};
  EXPECT_TRUE(SpineUtils::isPointInSlot(&diamond, {2, 0})) << "level with a corner";
  EXPECT_TRUE(SpineUtils::isPointInSlot(&diamond, {-4, 4}));
  EXPECT_FALSE(SpineUtils::isPointInSlot(&diamond, {-8, 8}));
  EXPECT_FALSE(SpineUtils::isPointInSlot(&diamond, {8, -8}));
}

}  // namespace

}  // namespace velmaroth
