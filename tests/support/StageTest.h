// The fixture of every test that draws, waits or touches: an empty running scene on a stage without a display.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"
#include "tools/playtest/stage/Stage.h"

namespace velmaroth {

/// What the window shows at a world point.
Color4B windowPixelAt(Vec2 point);

/// Each test needs a process of its own: run them through ctest, or one at a time with --gtest_filter.
class StageTest : public testing::Test {
 protected:
  /// Files written by `writeAsset` and `writePicture` are the only assets there are, unless `assets` names others.
  explicit StageTest(Size pixels = GLView::kDefaultFrame, const std::filesystem::path& assets = {});

  SteppedDevice& device() { return _stage.getDevice(); }
  static Scene& scene() { return *Director::getInstance().getRunningScene(); }
  /// Adds the node to the running scene, at a position if one is given.
  template <class T>
  static T* show(T* node, std::optional<Vec2> position = {}) {
    if (position) node->setPosition(*position);
    scene().addChild(node);
    return node;
  }

  void frame() { _stage.frame(); }
  void wait(float seconds) { _stage.wait(seconds); }

  // Each event takes one frame. Points are in world space.
  void down(Vec2 point, int finger = 0) { _stage.touch(TouchPhase::Began, point, finger); }
  void move(Vec2 point, int finger = 0) { _stage.touch(TouchPhase::Moved, point, finger); }
  void up(Vec2 point, int finger = 0) { _stage.touch(TouchPhase::Ended, point, finger); }
  void cancel(int finger = 0) { _stage.touch(TouchPhase::Cancelled, {}, finger); }
  void tap(Vec2 point);
  void tap(const Node& node) { tap(node.getWorldBox().centre()); }
  void drag(Vec2 from, Vec2 to, int moves);
  void back() { _stage.pressBackKey(); }

  static Color4B pixelAt(Vec2 point) { return windowPixelAt(point); }
  /// Whether some log line contains the text.
  bool hasLogged(std::string_view text);

  /// Both give the file's absolute path, which serves as an asset path whatever the asset root.
  std::string writeAsset(const std::string& name, std::string_view contents);
  /// A picture of equal blocks of colour, given in rows from the top.
  std::string writePicture(const std::string& name, Size size, const std::vector<std::vector<Color4B>>& blocks);
  std::string writePicture(const std::string& name, Size size, Color4B color) {
    return writePicture(name, size, std::vector{1, std::vector{color}});
  }

  ScratchFolder _scratch;
  Stage _stage;
};

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kSolidWhite{255, 255, 255, 255};
inline constexpr Color4B kSolidBlack{0, 0, 0, 255};
inline constexpr Color4B kClear{0, 0, 0, 0};

testing::Matcher<Color4B> looksLike(Color4B color, int tolerance = 3);
testing::Matcher<Vec2> isNear(Vec2 point, float tolerance = 0.01f);

void PrintTo(Color4B color, std::ostream* stream);
void PrintTo(Vec2 point, std::ostream* stream);
void PrintTo(Size size, std::ostream* stream);
void PrintTo(const SteppedDevice::Event& event, std::ostream* stream);

}  // namespace velmaroth
