// The fixture of tests that play the real game, from its launch, by playtest scripts (docs/playtest.md).
#pragma once

#include <array>

#include "engine/scene/Sprite.h"
#include "tests/support/StageTest.h"
#include "tools/playtest/driver/Driver.h"

namespace velmaroth {

/// The screens that the game is played on in the tests: the design's shape, a tall phone's and a tablet's.
inline constexpr std::array kScreenShapes{Size{640, 960}, Size{720, 1600}, Size{768, 1024}};

/// The names of the scripts in tests/journeys/starts/, each of which reaches one screen or step, in order.
std::vector<std::string> listStartNames();

/// A start script played on one of the screen shapes.
struct StartOnShape {
  std::string start;
  Size pixels;
};
/// Each of the starts on each of the shapes.
std::vector<StartOnShape> onEveryShape(const std::vector<std::string>& starts);
/// The name of a test of such a case, such as "make_up_640x960".
std::string nameOf(const testing::TestParamInfo<StartOnShape>& info);

/// Each test needs a process of its own. A test fails if the game ever misses an asset.
class JourneyTest : public testing::Test {
 protected:
  struct Setup {
    Size pixels = GLView::kDefaultFrame;
    SteppedDevice::Ads ads = SteppedDevice::Ads::Fail;
    bool grantsPermission = true;
    long seed = 1;
    std::filesystem::path assets = VELMAROTH_ASSETS_DIR;
    bool mayMissAssets = false;
  };

  /// Only needed for a setup of its own: the first use of anything else launches the game with the usual one.
  void launch(const Setup& setup);

  /// Goes on from where the last script ended; `include` finds files in tests/journeys/. A line that fails ends the
  /// test.
  void play(const std::string& script);
  void playFile(const std::string& name) { play("include " + name); }

  /// The whole trace so far.
  std::string trace() { return player().getTrace().getText(); }
  /// The texts of the trace lines of one kind, in order.
  std::vector<std::string> textsOf(std::string_view kind) { return device().textsOf(kind); }
  SteppedDevice& device() { return player().getDevice(); }
  playtest::Player& player() { return driver().getPlayer(); }
  /// Holds the shots, `data/` and `album/`.
  const std::filesystem::path& outFolder() const { return _scratch.getPath(); }

  static Scene& scene() { return *Director::getInstance().getRunningScene(); }
  /// The frontmost visible node of that class, and of that name if one is given. Null when there is none.
  template <class T = Node>
  static T* find(std::string_view name = {}) {
    for (T* node : playtest::Survey().all<T>()) {
      if (name.empty() || node->getName() == name) return node;
    }
    return nullptr;
  }
  /// The frontmost visible sprite that draws that picture. Null when there is none.
  static Sprite* findSpriteOf(const std::string& picture);
  static RefPtr<Image> screenshot() { return Director::getInstance().takeScreenshot(); }
  /// What the window shows at a point of the design frame.
  static Color4B pixelAt(Vec2 point);

  void TearDown() override;

 private:
  playtest::Driver& driver();

  ScratchFolder _scratch;
  std::unique_ptr<playtest::Driver> _driver;
  bool _mayMissAssets = false;
};

}  // namespace velmaroth
