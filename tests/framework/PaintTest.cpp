/*
 * Paints strokes on a canvas and reads back pixels to check coverage, the shape's limits and the
 * blending of each brush type. A target supplies the colour that the brush uncovers, and unpainted
 * canvas shows the black behind it.
 */
#include "framework/paint/ScribbleNode.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using enum Scribble::BrushType;

/// A canvas of 200 around (300, 300), over black, with a square brush of 20.
class PaintTest : public StageTest {
 protected:
  PaintTest() { _canvas->useBrush(writePicture("brush.png", {20, 20}, kSolidWhite), Replace, 1); }

  // Initialised before the constructor's body runs, which already uses it.
  ScribbleShapeNode* _canvas = show(ScribbleShapeNode::create({200, 200}), Vec2{300, 300});
};

TEST_F(PaintTest, AStrokeRevealsTheTargetUprightAndWithoutGaps) {
  _canvas->useTarget(writePicture("target.png", {200, 200}, {{kRed}, std::vector{kBlue}}));
  _canvas->paint({300, 380}, {300, 220});
  for (const float y : {375.f, 341.f, 310.f}) EXPECT_THAT(pixelAt({300, y}), looksLike(kRed));
  EXPECT_THAT(pixelAt({300, 250}), looksLike(kBlue));
  // The brush reaches 10 to either side of x = 300, so this point stays bare.
  EXPECT_THAT(pixelAt({315, 350}), looksLike(kSolidBlack));
}

TEST_F(PaintTest, PaintStaysInsideTheShapeAndAnEraserTakesItOff) {
  _canvas->setShape(writePicture("shape.png", {100, 100}, {{kSolidWhite}, std::vector{kClear}}));
  _canvas->useTargetColor({0, 1, 0, 1});
  _canvas->paint({300, 390}, {300, 210});
  // The shape spans 250 to 350 and is solid in its upper half, so paint holds from 300 to 350
  // alone.
  EXPECT_THAT(pixelAt({300, 370}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({300, 340}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({300, 280}), looksLike(kSolidBlack));

  _canvas->useBrush(writePicture("eraser.png", {12, 12}, kClear), Erase, 1);
  _canvas->paint({280, 340}, {320, 340});
  EXPECT_THAT(pixelAt({300, 340}), looksLike(kSolidBlack));
  // The eraser is 12 high and clears 334 to 346, which leaves this paint standing.
  EXPECT_THAT(pixelAt({300, 320}), looksLike(kGreen));
}

TEST_F(PaintTest, EachBrushTypeBlendsInItsOwnWay) {
  const std::string halfRed = writePicture("half.png", {200, 200}, {255, 0, 0, 128});
  // Half red has an alpha of 128. Over keeps 255 - 128 = 127 of the blue; Glaze weakens the red
  // twice, 128 x 128 / 255 = 64. Erase keeps paint where the brush is opaque, as this white one
  // is.
  const std::pair<Scribble::BrushType, Color4B> cases[] = {
      {Replace, {128, 0, 0, 255}}, {Over, {128, 0, 127, 255}}, {Glaze, {64, 0, 127, 255}}, {Erase, kBlue}};
  for (const auto& [type, expected] : cases) {
    // Each case starts from solid blue, so the one before leaves no trace.
    _canvas->getScribble().setBrushType(Replace);
    _canvas->useTargetColor({0, 0, 1, 1});
    _canvas->paint({300, 300});
    _canvas->getScribble().setBrushType(type);
    _canvas->useTarget(halfRed);
    _canvas->paint({300, 300});
    EXPECT_THAT(pixelAt({300, 300}), looksLike(expected)) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace velmaroth
