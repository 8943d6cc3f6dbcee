/*
 * Draws small pictures of flat colour and reads pixels back, to pin down blending, clipping,
 * render textures and the shortcuts that spare drawing. Pictures are given as rows of blocks from
 * the top, stretched over the size asked for, while points on the stage count from the bottom.
 * Where a shortcut is tested, the same thing is drawn with and without it, or the answer is
 * compared with the pixel that is drawn. The clip tests share one square and stencil, so their
 * points can be read against the same edges: the square from 150 to 250, the stencil from 170 to
 * 230.
 */
#include "engine/action/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Layout.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

class DrawingTest : public StageTest {
 protected:
  /// A green square of 100 around (200, 200) of its parent, clipped by a stencil of 60 whose left half is clear.
  ClippingNode* clippedSquare(Node& parent = scene()) {
    auto* clip = ClippingNode::create(Sprite::create(writePicture("mask.png", {60, 60}, {{kClear, kRed}})));
    clip->setPosition({200, 200});
    parent.addChild(clip);
    clip->addChild(Sprite::create(writePicture("green.png", {100, 100}, kGreen)));
    return clip;
  }

  /// 160 across and clear, but for a red block of 32 whose corner is 32 from the left and 96 from the top.
  Sprite* mostlyClearSprite() {
    std::vector blocks(5, std::vector(5, kClear));
    // Five by five blocks of 32: row 3 starts 96 from the top and column 1 starts 32 from the
    // left.
    blocks[3][1] = kRed;
    return Sprite::create(writePicture("block.png", {160, 160}, blocks));
  }
};

TEST_F(DrawingTest, TranslucentPicturesBlendOverWhatIsBehind) {
  show(LayerColor::create(kBlue));
  Sprite* sprite = show(Sprite::create(writePicture("half.png", {40, 40}, {255, 0, 0, 128})), Vec2{100, 100});
  // An alpha of 128 leaves 127 parts of the blue. The opacity then multiplies it, 128 * 128 / 255
  // = 64, which leaves 191.
  EXPECT_THAT(pixelAt({100, 100}), looksLike({128, 0, 127, 255}));
  sprite->setOpacity(128);
  EXPECT_THAT(pixelAt({100, 100}), looksLike({64, 0, 191, 255}));
}

TEST_F(DrawingTest, ASpriteKnowsWhereItsPicturesBodyIsDrawn) {
  // Clear and red above, a glow and clear below, mirrored, in a parent that is turned and doubled.
  constexpr Color4B kGlow{255, 255, 255, 230};
  // The quarter turn and the doubling carry the sprite's offset of (10, 0) to (0, -20), so it
  // covers 260 to 340 across and 340 to 420 up. The points tried below reach beyond it on each
  // side.
  Node* parent = show(Node::create(), Vec2{300, 400});
  parent->setScale(2);
  parent->setRotation(90);
  Sprite* sprite = Sprite::create(writePicture("quarters.png", {40, 40}, {{kClear, kRed}, {kGlow, kClear}}));
  sprite->setFlippedX(true);
  sprite->setPosition({10, 0});
  parent->addChild(sprite);
  const auto is = [](Color4B drawn, Color4B colour) { return testing::Value(drawn, looksLike(colour)); };
  std::map<bool, int> judged;
  // At the middles of pixels, as they are drawn.
  for (float x = 200.5f; x <= 400; x += 7) {
    for (float y = 300.5f; y <= 500; y += 7) {
      const Color4B drawn = pixelAt({x, y});
      // The drawn pixel is taken as the truth: red is body, while black and the glow over black
      // are not.
      const bool body = is(drawn, kRed);
      if (!body && !is(drawn, kSolidBlack) && !is(drawn, {230, 230, 230, 255})) continue;  // where blocks meet
      EXPECT_EQ(sprite->showsBodyAt({x, y}), body) << x << "," << y;
      ++judged[body];
    }
  }
  // Guards against a run in which the points fell on one side only and the comparison proved
  // little.
  EXPECT_GT(judged[true], 0);
  EXPECT_GT(judged[false], 0);
}

TEST_F(DrawingTest, ARenderedPicturesClearPartIsNoBody) {
  // As the painted face is put on the heroine: clear but for its left half.
  Sprite* half = Sprite::create(writePicture("half.png", {40, 40}, {{kRed, kClear}}));
  half->setPosition({20, 20});
  RenderTexture* picture = RenderTexture::create({40, 40});
  picture->drawNode(*half);
  Sprite* copy = show(Sprite::createWithTexture(picture->getTexture()), Vec2{200, 200});
  // First makes sure that the point, in the right half of a copy reaching from 180 to 220, really
  // shows nothing.
  ASSERT_THAT(pixelAt({210, 200}), looksLike(kSolidBlack));
  EXPECT_FALSE(copy->showsBodyAt({210, 200}));
}

TEST_F(DrawingTest, LeavingOutAPicturesClearPartsChangesNoPixel) {
  Sprite* sprite = show(mostlyClearSprite(), Vec2{320.3f, 480.6f});
  const SpriteFrame trimmed = sprite->getSpriteFrame();
  RenderTexture* copy = show(RenderTexture::create({160, 160}));  // of which nothing is known, so all is drawn
  copy->setVisible(false);
  Sprite* original = Sprite::createWithSpriteFrame(trimmed);
  // The corner anchor makes the picture fill the render texture exactly. The flip makes up for the
  // texture's rows being stored bottom first, so that both textures can be cut with the same part.
  original->setAnchorPoint({});
  original->setFlippedY(true);
  copy->drawNode(*original);

  struct Case {
    Rect part;
    float degrees;
    bool flipped;
  };
  // Strong enlargement spreads the filtering at the red block's edges over several pixels, where
  // trimming too closely would show.
  sprite->setScale(3.7f);
  // The parts are the whole picture, one that cuts through the red block at 40, and one that
  // begins at 64, exactly where the block ends. The turns and flips check that the trimmed shape
  // is placed like the full one.
  for (const auto& [part, degrees, flipped] :
       {Case{trimmed.rect, 0, false}, Case{trimmed.rect, 33, true}, Case{{{40, 20}, {100, 90}}, -100, false},
        Case{{{64, 0}, {96, 160}}, 0, true}}) {  // only filtering reaches in
    sprite->setRotation(degrees);
    sprite->setFlippedX(flipped);
    sprite->setFlippedY(flipped);
    const auto shotOf = [sprite](const SpriteFrame& frame) {
      sprite->setSpriteFrame(frame);
      return Director::getInstance().takeScreenshot();
    };
    const RefPtr<Image> whole = shotOf({copy->getTexture(), part});
    const RefPtr<Image> shot = shotOf({trimmed.texture, part});
    const auto alike = [](Color4B a, Color4B b) { return std::abs(a.r - b.r) <= 3; };
    // Without some red in the picture, two empty screenshots would count as equal.
    EXPECT_TRUE(std::ranges::any_of(whole->getPixels(), [](Color4B pixel) { return pixel.r > 50; }));
    EXPECT_TRUE(std::ranges::equal(whole->getPixels(), shot->getPixels(), alike)) << degrees << ' ' << flipped;
  }
}

TEST_F(DrawingTest, APicturePreparedAheadMakesTheTextureThatItsImageMakes) {
  // Clear at the top, and of every alpha below.
  const auto picture = [](bool solid) {
    std::vector<Color4B> pixels;
    for (int row = 0; row < 48; ++row) {
      for (int column = 0; column < 40; ++column) {
        // The varying alphas cover the steps between clear and solid, so any difference in how the
        // two ways treat translucent pixels would come out.
        const int alpha = solid ? kOpaque : row < 16 ? 0 : (row * 37 + column * 11) % 256;
        pixels.push_back({static_cast<std::uint8_t>(column * 6), static_cast<std::uint8_t>(row * 5), 200,
                          static_cast<std::uint8_t>(alpha)});
      }
    }
    return RefPtr<Image>::adopt(new Image(40, 48, std::move(pixels)));
  };
  const auto shotOf = [](Texture2D* texture) {
    Sprite* sprite = show(Sprite::createWithTexture(texture), Vec2{200.3f, 200.6f});
    sprite->setScale(3.3f);
    sprite->setRotation(20);
    RefPtr<Image> shot = Director::getInstance().takeScreenshot();
    // Taken off again, so that the next shot does not show this sprite too.
    sprite->removeFromParent();
    return shot;
  };
  // A backdrop makes the alpha of the pixels visible in the shots.
  show(LayerColor::create(kBlue));
  for (const bool solid : {true, false}) {
    const auto direct = RefPtr<Texture2D>::adopt(new Texture2D);
    const auto prepared = RefPtr<Texture2D>::adopt(new Texture2D);
    ASSERT_TRUE(direct->initWithImage(picture(solid)));
    ASSERT_TRUE(prepared->initWithPixels(Texture2D::prepare(picture(solid))));
    EXPECT_EQ(prepared->isOpaque(), solid);
    EXPECT_EQ(direct->isOpaque(), solid);
    // No tolerance here: both ways have to give the same pixels, as well as the same knowledge of
    // where the picture is clear or solid, which is compared below in fractions of its size.
    EXPECT_TRUE(std::ranges::equal(shotOf(direct)->getPixels(), shotOf(prepared)->getPixels())) << solid;
    for (float v = 0; v <= 1; v += 0.05f) {
      const Rect band{{0, v}, {1, 0.05f}};
      EXPECT_EQ(prepared->getInk().trim(band), direct->getInk().trim(band)) << v;
      for (float u = 0; u <= 1; u += 0.05f)
        EXPECT_EQ(prepared->getInk().isSolidAt({u, v}), direct->getInk().isSolidAt({u, v}));
    }
  }
}

TEST_F(DrawingTest, ClearPartsStillCountWhereTheyReplaceOrMask) {
  show(LayerColor::create(kBlue));
  // With this blend the sprite's clear pixels overwrite the blue, so they may not be left out.
  // (170, 170) is in its clear top right block.
  show(mostlyClearSprite(), Vec2{100, 100})->setBlendFunc(kBlendReplace);
  // Without an alpha threshold the stencil counts as a full rectangle, here 320 to 480, so its
  // clear corner at (470, 470) still lets the green through.
  show(ClippingNode::create(mostlyClearSprite()), Vec2{400, 400})
      ->addChild(Sprite::create(writePicture("green.png", {200, 200}, kGreen)));
  EXPECT_THAT(pixelAt({170, 170}), testing::Not(looksLike(kBlue)));
  EXPECT_THAT(pixelAt({470, 470}), looksLike(kGreen));
}

TEST_F(DrawingTest, ABackdropShowsWhereverTheNextOneDoesNotHideIt) {
  show(Sprite::create(writePicture("under.png", {700, 1000}, kBlue)), Vec2{320, 480});
  // Both pictures are larger than the stage, so the upper one hides the lower completely as long
  // as it is opaque and upright. Each change below ends that, and the lower one has to appear
  // again.
  Sprite* over = show(Sprite::create(writePicture("over.png", {700, 1000}, kRed)), Vec2{320, 480});
  EXPECT_THAT(pixelAt({2, 2}), looksLike(kRed));
  over->setOpacity(128);
  EXPECT_THAT(pixelAt({2, 2}), looksLike({128, 0, 127, 255}));
  over->setOpacity(kOpaque);
  // The turn swings the picture's edge past the stage's corner, which then shows what is
  // underneath.
  over->setRotation(-30);
  EXPECT_THAT(pixelAt({2, 2}), looksLike(kBlue));
}

TEST_F(DrawingTest, AnInvertedClipHidesTheStencilsWholeRectangle) {
  clippedSquare()->setInverted(true);
  // 185 is in the stencil's clear half and 215 in its red half; without a threshold both are cut
  // out.
  EXPECT_THAT(pixelAt({185, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({215, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({240, 200}), looksLike(kGreen));
}

TEST_F(DrawingTest, AnAlphaTestedClipFollowsTheStencilsPixelsAlsoInARenderTexture) {
  ClippingNode* clip = clippedSquare();
  // From now on a stencil pixel counts when its alpha is above 0, which leaves the red half, 200
  // to 230.
  clip->setAlphaThreshold(0);
  EXPECT_THAT(pixelAt({185, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({215, 200}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({240, 200}), looksLike(kSolidBlack));

  // The texture is asked for with a stencil, which the clip needs to work there. Outside the clip
  // it stays clear instead of black.
  RenderTexture* picture = RenderTexture::create({400, 400}, Stencil::Yes);
  picture->drawNode(*clip);
  EXPECT_THAT(picture->newImage()->getPixel(185, 200), looksLike(kClear));
  EXPECT_THAT(picture->newImage()->getPixel(215, 200), looksLike(kGreen));
}

TEST_F(DrawingTest, AClipInsideAClippedPanelStaysWithinThePanel) {
  auto* panel = show(Layout::create({400, 190}));
  panel->setClipping(true);
  // Both limits have to hold at once: (240, 180) is in the panel and outside the stencil, (240,
  // 200) is above the panel's edge at 190, and (200, 180) is in the stencil's hole.
  clippedSquare(*panel)->setInverted(true);
  EXPECT_THAT(pixelAt({240, 180}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({240, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({200, 180}), looksLike(kSolidBlack));
}

TEST_F(DrawingTest, OneNodeMayBeBothTheStencilAndAChild) {
  ClippingNode* clip = clippedSquare();
  Node* stencil = clip->getStencil();
  clip->addChild(stencil);
  // Being a child as well puts the stencil on the stage, so its action runs. It ends at 180 to
  // 240, and the clip moves with it: 175 is now outside, 205 shows the green through the clear
  // half, and 235 shows the stencil's own red on top.
  stencil->runAction(moveBy(1, {10, 0}));
  wait(1);
  EXPECT_THAT(pixelAt({175, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({205, 200}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({235, 200}), looksLike(kRed));
}

TEST_F(DrawingTest, ARenderTextureKeepsItsRowsBottomFirst) {
  Sprite* flag = Sprite::create(writePicture("flag.png", {40, 40}, {{kRed}, std::vector{kBlue}}));
  // The parent's place must not count: the flag is drawn by its own position and so fills the
  // render texture.
  show(Node::create(), Vec2{300, 700})->addChild(flag);
  flag->setPosition({20, 20});
  RenderTexture* picture = show(RenderTexture::create({40, 40}), Vec2{100, 100});
  picture->drawNode(*flag);
  show(Sprite::createWithTexture(picture->getTexture()), Vec2{200, 100});

  // An image read back has its top row first, and the render texture shows itself upright. A plain
  // sprite on its texture gets the stored rows and so stands on its head.
  EXPECT_THAT(picture->newImage()->getPixel(20, 5), looksLike(kRed));
  EXPECT_THAT(pixelAt({100, 115}), looksLike(kRed));
  EXPECT_THAT(pixelAt({200, 115}), looksLike(kBlue));
}

TEST_F(DrawingTest, ARenderTextureSavedInTheBackgroundIsWrittenAsItWasWhenAsked) {
  Sprite* flag = Sprite::create(writePicture("flag.png", {40, 40}, {{kRed}, std::vector{Color4B{0, 0, 255, 128}}}));
  flag->setPosition({20, 20});
  RenderTexture* picture = RenderTexture::create({40, 40});
  picture->drawNode(*flag);
  // What the picture held at the moment of the request, to compare the file with.
  const RefPtr<Image> asked = picture->newImage();
  BackgroundJob<bool> saving = picture->saveToFileInBackground("saved.png");
  // Overwrites the picture while the file may still be being written; a green pixel in the file
  // would mean that it was read too late.
  picture->clear({0, 1, 0, 1});

  ASSERT_TRUE(saving.take());
  const RefPtr<Image> saved = Image::load(FileUtils::getWritablePath() + "saved.png");
  ASSERT_TRUE(saved);
  EXPECT_TRUE(std::ranges::equal(saved->getPixels(), asked->getPixels()));
  EXPECT_THAT(saved->getPixel(20, 5), looksLike(kRed));
  // The blue comes back at its full 255 beside an alpha of 128, so the file does not hold colours
  // multiplied by their alpha.
  EXPECT_THAT(saved->getPixel(20, 35), looksLike({0, 0, 255, 128}));
}

}  // namespace
}  // namespace velmaroth
