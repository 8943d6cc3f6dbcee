#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

class DrawingTest : public StageTest {
 protected:
  /// A green square of 100 around (200, 200), clipped by a stencil of 60 whose left half is clear.
  ClippingNode* clippedSquare() {
    auto* clip = show(ClippingNode::create(Sprite::create(writePicture("mask.png", {60, 60}, {{kClear, kRed}}))),
                      Vec2{200, 200});
    clip->addChild(Sprite::create(writePicture("green.png", {100, 100}, kGreen)));
    return clip;
  }
};

TEST_F(DrawingTest, TranslucentPicturesBlendOverWhatIsBehind) {
  show(LayerColor::create(kBlue));
  Sprite* sprite = show(Sprite::create(writePicture("half.png", {40, 40}, {255, 0, 0, 128})), Vec2{100, 100});
  EXPECT_THAT(pixelAt({100, 100}), looksLike({128, 0, 127, 255}));
  sprite->setOpacity(128);
  EXPECT_THAT(pixelAt({100, 100}), looksLike({64, 0, 191, 255}));
}

TEST_F(DrawingTest, AnInvertedClipHidesTheStencilsWholeRectangle) {
  clippedSquare()->setInverted(true);
  EXPECT_THAT(pixelAt({185, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({215, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({240, 200}), looksLike(kGreen));
}

TEST_F(DrawingTest, AnAlphaTestedClipFollowsTheStencilsPixelsAlsoInARenderTexture) {
  ClippingNode* clip = clippedSquare();
  clip->setAlphaThreshold(0);
  EXPECT_THAT(pixelAt({185, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({215, 200}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({240, 200}), looksLike(kSolidBlack));

  RenderTexture* picture = RenderTexture::create({400, 400}, Stencil::Yes);
  picture->drawNode(*clip);
  EXPECT_THAT(picture->newImage()->getPixel(185, 200), looksLike(kClear));
  EXPECT_THAT(picture->newImage()->getPixel(215, 200), looksLike(kGreen));
}

TEST_F(DrawingTest, OneNodeMayBeBothTheStencilAndAChild) {
  ClippingNode* clip = clippedSquare();
  Node* stencil = clip->getStencil();
  clip->addChild(stencil);
  stencil->runAction(moveBy(1, {10, 0}));
  wait(1);
  EXPECT_THAT(pixelAt({175, 200}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({205, 200}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({235, 200}), looksLike(kRed));
}

TEST_F(DrawingTest, ARenderTextureKeepsItsRowsBottomFirst) {
  Sprite* flag = Sprite::create(writePicture("flag.png", {40, 40}, {{kRed}, std::vector{kBlue}}));
  show(Node::create(), Vec2{300, 700})->addChild(flag);
  flag->setPosition({20, 20});
  RenderTexture* picture = show(RenderTexture::create({40, 40}), Vec2{100, 100});
  picture->drawNode(*flag);
  show(Sprite::createWithTexture(picture->getTexture()), Vec2{200, 100});

  EXPECT_THAT(picture->newImage()->getPixel(20, 5), looksLike(kRed));
  EXPECT_THAT(pixelAt({100, 115}), looksLike(kRed));
  EXPECT_THAT(pixelAt({200, 115}), looksLike(kBlue));
}

}  // namespace
}  // namespace velmaroth
