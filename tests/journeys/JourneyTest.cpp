/*
 * Launches the game for a test and judges it at the end. The driver is made by launch(), or on
 * first use by driver(), through which scripts, the trace and the device are reached. TearDown()
 * then checks the driver's trace for missed assets and prints its end if the test failed. The free
 * functions build the lists of starts and shapes that parameterized tests run on.
 */
#include "tests/journeys/JourneyTest.h"

#include <algorithm>

#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

constexpr std::size_t kTraceShown = 3000;  // bytes from its end

}  // namespace

// Sorted because a directory is listed in no particular order, and the tests should come in the
// same order everywhere.
std::vector<std::string> listStartNames() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(VELMAROTH_SOURCE_DIR "/tests/journeys/starts")) {
    names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

// The shapes are the outer loop: 2 starts give 6 cases, the first 2 of them on 640 x 960.
std::vector<StartOnShape> onEveryShape(const std::vector<std::string>& starts) {
  std::vector<StartOnShape> cases;
  for (const Size shape : kScreenShapes) {
    for (const std::string& start : starts) cases.push_back({start, shape});
  }
  return cases;
}

std::string nameOf(const testing::TestParamInfo<StartOnShape>& info) {
  return format("%s_%.0fx%.0f", info.param.start, info.param.pixels.width, info.param.pixels.height);
}

// Must come before anything that uses the driver, since that launches the game with the usual
// setup and a second launch throws.
void JourneyTest::launch(const Setup& setup) {
  if (_driver) throw std::logic_error("the game has been launched already");
  _mayMissAssets = setup.mayMissAssets;
  _driver = std::make_unique<playtest::Driver>(playtest::Player::Options{.stage = {.pixels = setup.pixels,
                                                                                   .assets = setup.assets,
                                                                                   .out = outFolder(),
                                                                                   .seed = setup.seed,
                                                                                   .fillsPixels = false},
                                                                         .ads = setup.ads,
                                                                         .grantsPermission = setup.grantsPermission,
                                                                         .keepsEvents = true});
}

playtest::Driver& JourneyTest::driver() {
  if (!_driver) launch({});
  return *_driver;
}

void JourneyTest::play(const std::string& script) {
  // The second argument names a file that need not exist; it stands for the script in failures and
  // places it in the folder where includes are looked up.
  driver().runText(script, VELMAROTH_SOURCE_DIR "/tests/journeys/(text)");
}

Sprite* JourneyTest::findSpriteOf(const std::string& picture) {
  // Null if the picture is not loaded; the check below keeps that from matching a sprite without a
  // texture.
  const Texture2D* texture = TextureCache::getInstance().getTextureForKey(picture);
  for (Sprite* sprite : playtest::Survey().all<Sprite>()) {
    if (texture && sprite->getTexture() == texture) return sprite;
  }
  return nullptr;
}

Color4B JourneyTest::pixelAt(Vec2 point) {
  return windowPixelAt(playtest::fromDesign(point));
}

void JourneyTest::TearDown() {
  if (!_driver) return;
  if (!_mayMissAssets) {
    EXPECT_THAT(textsOf("missing"), testing::IsEmpty());
  }
  if (HasFailure()) {
    const std::string text = trace();
    // A trace of 5000 bytes is printed from byte 2000, and one shorter than the limit from its
    // start.
    std::cout << "The trace ends:\n" << text.substr(text.size() - std::min(text.size(), kTraceShown));
  }
}

}  // namespace velmaroth
