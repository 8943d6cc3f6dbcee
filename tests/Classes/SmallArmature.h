// A small armature of plain colours, and a record of the events that a component reports.
#pragma once

#include "engine/animation/Armature.h"
#include "tests/support/StageTest.h"

namespace velmaroth {

/// Its bones, from the armature's origin:
/// - "face" at (0, 0): 100 x 100 at scale 2, blue in its left half and clear in its right;
/// - "cheek" at (-150, 200) and "chin" at (-100, 200): 100 x 100 and white, so they overlap;
/// - "left_eye" at (50, 200) and "right_eye" at (200, 200): 100 x 100, transparent; "close_eye" at (200, 350);
/// - "bare" at (40, 20), without a picture.
/// Its animations "a", "b" and "c" last 0.2 s each.
class ArmatureTest : public StageTest {
 protected:
  static constexpr const char* kFigure = "figure";

  ArmatureTest() {
    writePicture("half.png", {100, 100}, {{kBlue, kClear}});
    writePicture("white.png", {100, 100}, kSolidWhite);
    writePicture("red.png", {100, 100}, kRed);
    writeAsset("figure.ExportJson", R"({"armatures": [{"name": "figure",
      "bones": [{"name": "face", "scale": [2, 2], "display": "half.png"},
                {"name": "cheek", "position": [-150, 200], "display": "white.png"},
                {"name": "chin", "position": [-100, 200], "display": "white.png"},
                {"name": "left_eye", "position": [50, 200], "display": "white.png", "opacity": 0},
                {"name": "right_eye", "position": [200, 200], "display": "white.png", "opacity": 0},
                {"name": "close_eye", "position": [200, 350], "display": "white.png"},
                {"name": "bare", "position": [40, 20]}],
      "animations": [{"name": "a", "seconds": 0.2, "tracks": []}, {"name": "b", "seconds": 0.2, "tracks": []},
                     {"name": "c", "seconds": 0.2, "tracks": []}]}]})");
    ArmatureDataManager::getInstance().addArmatureFile("figure.ExportJson");
  }

  /// At (300, 500), so the face covers x 200 to 400 and y 400 to 600.
  static Armature* showFigure() { return show(Armature::create(kFigure), Vec2{300, 500}); }
};

/// Collects the numbers of the events that a callback of any touch component is given.
class EventRecord final {
 public:
  auto recorder() {
    return [this](auto& /*sender*/, auto event, auto... /*more*/) { _events.push_back(static_cast<int>(event)); };
  }
  /// The events since the last call.
  std::vector<int> take() { return std::exchange(_events, {}); }

 private:
  std::vector<int> _events;
};

}  // namespace velmaroth
