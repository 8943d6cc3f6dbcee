/*
 * Dresses small skeleton models through `CharacterLook` and checks what their slots show
 * afterwards. Textures are compared by their pixels through `on` and `picture`, which need no
 * drawn frame, while the face and hair tests read colours off the screen and so call `frame`
 * first. `modelWith` builds the model for each test, and the painted face reaches
 * `wearPaintedFace` through the shared `GameData`, not as an argument.
 */
#include "Classes/GameData.h"
#include "Classes/component/CharacterLook.h"
#include "tests/Classes/Looks.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using looks::kHidden;
using looks::on;
using looks::picture;

class CharacterLookTest : public StageTest {
 protected:
  /// A model at (100, 100) whose slots are white squares of 40 points.
  SkeletonAnimation* modelWith(std::initializer_list<const char*> names) {
    std::string slots;
    for (const char* name : names) {
      slots += format(R"(%s{"name": "%s", "bone": "root", "attachment": {"region": "a", "size": [40, 40]}})",
                      slots.empty() ? "" : ",", name);
    }
    // One white region serves all the slots, so a slot that nothing has dressed still prints the
    // same as page.png. The slots also share one bone, so they cover the same square, x and y from
    // 80 to 120.
    writePicture("page.png", {4, 4}, kSolidWhite);
    writeAsset("model.atlas", R"({"pages": [{"image": "page.png", "regions": {"a": [0, 0, 4, 4]}}]})");
    writeAsset("model.json", format(R"({"bones": [{"name": "root"}], "slots": [%s]})", slots));
    return show(SkeletonAnimation::create("model.json", "model.atlas"), Vec2{100, 100});
  }
};

TEST_F(CharacterLookTest, AnItemFillsItsNumberedSlotsOrElseTheSlotOfItsCategory) {
  SkeletonAnimation* model = modelWith({"coat", "coat_1", "coat_2"});
  const std::string left = writePicture("shop/coat/5_1.png", {4, 4}, kRed);
  const std::string right = writePicture("shop/coat/5_2.png", {4, 4}, kGreen);
  const std::string whole = writePicture("shop/coat/6.png", {4, 4}, kBlue);
  std::vector<std::string> singles;
  const CharacterLook::Wardrobe shop{"shop", {}, [&](const std::string& slot) { singles.push_back(slot); }};

  EXPECT_TRUE(CharacterLook::wearItem(model, shop, "coat", 5));
  EXPECT_EQ(on(model, "coat_1"), picture(left));
  EXPECT_EQ(on(model, "coat_2"), picture(right));
  EXPECT_EQ(on(model, "coat"), picture("page.png"));

  // Item 6 has only an unnumbered picture, so it goes to "coat" and is the one call that reports a
  // slot to the callback. Item 7 has no picture at all: "coat" is hidden, "coat_2" keeps what item
  // 5 put there, and the search for its files must not be logged as missing.
  CharacterLook::wearItem(model, shop, "coat", 6);
  EXPECT_EQ(on(model, "coat"), picture(whole));
  CharacterLook::wearItem(model, shop, "coat", 7);
  EXPECT_EQ(on(model, "coat"), kHidden);
  EXPECT_EQ(on(model, "coat_2"), picture(right));
  EXPECT_THAT(singles, testing::ElementsAre("coat"));
  EXPECT_THAT(device().textsOf("missing"), testing::IsEmpty());
  EXPECT_FALSE(CharacterLook::wearItem(nullptr, shop, "coat", 5));
}

TEST_F(CharacterLookTest, ARenderedFaceGoesOnUprightAndReplacesTheBrowsAndLips) {
  SkeletonAnimation* model = modelWith({"make", "brow", "mouth"});
  CharacterLook::wearPaintedFace(model);
  EXPECT_NE(on(model, "brow"), kHidden);

  Sprite* paint = Sprite::create(writePicture("paint.png", {32, 32}, {{kRed, kGreen}, {kBlue, kBlue}}));
  // With its anchor at the corner the paint fills the 32 x 32 target exactly; a centred one would
  // leave most of it outside.
  paint->setAnchorPoint({});
  RenderTexture* face = RenderTexture::create({32, 32});
  face->drawNode(*paint);
  GameData::getInstance()->setMakesprite(face->getSprite());
  CharacterLook::wearPaintedFace(model);
  frame();
  // The brow and mouth are white squares on the same spot as the face, so these colours can be
  // read only if neither still covers it. Red and green above blue also show that the rendered
  // picture is not upside down.
  EXPECT_EQ(pixelAt({90, 110}), kRed);
  EXPECT_EQ(pixelAt({110, 110}), kGreen);
  EXPECT_EQ(pixelAt({100, 90}), kBlue);
}

TEST_F(CharacterLookTest, HairShownAtAThirdOfItsSizeKeepsItsStrands) {
  SkeletonAnimation* model = modelWith({"hair_1"});
  std::vector<Color4B> strands;
  for (int pair = 0; pair < 20; ++pair) strands.insert(strands.end(), {kSolidWhite, kSolidBlack});
  writePicture("content/hairspa/style/2.png", {120, 120}, {strands});
  CharacterLook::wearHair(model, "hair_1", {"style", 2}, [](const std::string&) {});
  frame();
  // Forty strands over 40 points make each one point wide, starting with white at x = 80. So x =
  // 90 begins a white strand, read at its middle 90.5, and its black neighbour is read at 91.5.
  // Blurring would bring the two closer than 170.
  for (int x = 90; x < 96; x += 2) {
    const Vec2 light{static_cast<float>(x) + 0.5f, 100};
    EXPECT_GT(pixelAt(light).r - pixelAt(light + Vec2{1, 0}).r, 170);
  }
}

TEST_F(CharacterLookTest, ARecolouredPictureIsFreedOnceItsSlotShowsAnother) {
  SkeletonAnimation* model = modelWith({"hair_1"});
  writePicture("content/hairspa/style/1.png", {4, 4}, kRed);
  const auto dye = [&](long preset) {
    CharacterLook::wearHair(model, "hair_1", {"pure", preset}, [](const std::string&) {});
    frame();
  };
  dye(1);
  // A weak pointer does not keep the texture alive, so it turns null once the last owner lets go.
  const WeakPtr<Texture2D> first = model->findSlot("hair_1")->attachment->region.page->texture.get();
  dye(2);
  dye(3);
  EXPECT_EQ(first.get(), nullptr);
}

}  // namespace
}  // namespace velmaroth
