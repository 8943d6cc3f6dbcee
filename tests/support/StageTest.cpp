/*
 * Starts a stage on an empty running scene, turns gestures into touch events and reads results
 * back from screenshots and the device log. The scratch folder serves as the stage's output folder
 * and, unless a test names other assets, holds its asset root too. It is declared before the stage
 * in the class, so its path exists when the stage's options are built.
 */
#include "tests/support/StageTest.h"

#include "engine/files/FileUtils.h"

namespace velmaroth {
namespace {

// Alpha counts like the other channels: a colour that is right but too transparent does not match.
MATCHER_P2(IsColor, color, tolerance, "") {
  const auto close = [this](int one, int other) { return std::abs(one - other) <= tolerance; };
  return close(arg.r, color.r) && close(arg.g, color.g) && close(arg.b, color.b) && close(arg.a, color.a);
}

MATCHER_P2(IsPoint, point, tolerance, "") {
  return arg.distance(point) <= tolerance;
}

}  // namespace

StageTest::StageTest(Size pixels, const std::filesystem::path& assets)
    : _stage({.pixels = pixels,
              .assets = assets.empty() ? _scratch.getPath() / "assets" : assets,
              .out = _scratch.getPath(),
              .fillsPixels = false}) {
  device().forgetEvents();  // what the game logged when it was loaded
  Director::getInstance().runWithScene(Scene::create());
  Director::getInstance().update(0);
}

void StageTest::tap(Vec2 point) {
  down(point);
  up(point);
}

void StageTest::drag(Vec2 from, Vec2 to, int moves) {
  down(from);
  // With 4 moves from x 0 to x 100 the finger passes 25, 50, 75 and 100, so it already rests on
  // the end point when it is lifted.
  for (int step = 1; step <= moves; ++step) move(from + (to - from) * static_cast<float>(step) / moves);
  up(to);
}

Color4B windowPixelAt(Vec2 point) {
  Director& director = Director::getInstance();
  const RefPtr<Image> shot = director.takeScreenshot();
  const Rect viewport = director.getGLView()->getViewport();
  const Vec2 pixel = viewport.origin + point * (viewport.size.width / director.getVisibleSize().width);
  // World y grows upwards while image rows count from the top: in a shot 100 pixels high, y 0 is
  // row 99.
  return shot->getPixel(static_cast<int>(pixel.x), shot->getHeight() - 1 - static_cast<int>(pixel.y));
}

bool StageTest::hasLogged(std::string_view text) {
  return std::ranges::any_of(device().textsOf("log"),
                             [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string StageTest::writeAsset(const std::string& name, std::string_view contents) {
  const auto file = _scratch.getPath() / "assets" / name;
  EXPECT_FALSE(FileUtils::write(file, contents));
  return file;
}

std::string StageTest::writePicture(const std::string& name, Size size,
                                    const std::vector<std::vector<Color4B>>& blocks) {
  const auto width = static_cast<int>(size.width);
  const auto height = static_cast<int>(size.height);
  std::vector<Color4B> pixels;
  for (int row = 0; row < height; ++row) {
    // Integer division spreads the blocks over the rows: with 2 bands and 5 rows, rows 0 to 2 take
    // the first band and rows 3 and 4 the second. Neither `blocks` nor a band may be empty.
    const auto& band = blocks[row * blocks.size() / height];
    for (int column = 0; column < width; ++column) pixels.push_back(band[column * band.size() / width]);
  }
  return writeAsset(name, Image(width, height, std::move(pixels)).encodePng());
}

testing::Matcher<Color4B> looksLike(Color4B color, int tolerance) {
  return IsColor(color, tolerance);
}

testing::Matcher<Vec2> isNear(Vec2 point, float tolerance) {
  return IsPoint(point, tolerance);
}

// GoogleTest finds these overloads by argument type and uses them to print values in failure
// messages.
void PrintTo(Color4B color, std::ostream* stream) {
  *stream << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void PrintTo(Vec2 point, std::ostream* stream) {
  *stream << format("(%g, %g)", point.x, point.y);
}

void PrintTo(Size size, std::ostream* stream) {
  *stream << format("%g x %g", size.width, size.height);
}

void PrintTo(const SteppedDevice::Event& event, std::ostream* stream) {
  *stream << format("%.2f %s %s%s", event.seconds, event.kind, event.text,
                    event.onMainThread ? "" : " (off the main thread)");
}

}  // namespace velmaroth
