// The fixture of tests of tools: the tool manager on an empty scene, and tools of plain colours to give it.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "framework/tools/ToolManager.h"
#include "tests/support/StageTest.h"

namespace velmaroth {

class ToolBench : public StageTest {
 protected:
  static constexpr Vec2 kHome{100, 100};
  static constexpr Vec2 kAway{320, 600};

  ToolBench() {
    writePicture("tool.png", {80, 100}, kRed);
    manager().registerManager(&scene(), 0);
  }

  static ToolManager& manager() { return *ToolManager::getInstance(); }

  /// A row whose effects are given in the order default, before, using, after, click.
  static ToolRow rowWith(std::array<std::string, 5> effects = {}) {
    ToolRow row;
    row.defaultImg = row.selectImg = row.useImg = "tool.png";
    row.effects = {std::move(effects)};
    return row;
  }
  static Tool& stand(ToolRow row, Vec2 place = kHome) {
    Tool* tool = show(Tool::create(std::move(row)), place);
    manager().registerTool(*tool);
    return *tool;
  }
  /// Takes the tool and carries it to a point, where the finger stays down.
  void carry(const Tool& tool, Vec2 to) {
    down(tool.getWorldBox().centre());
    move(to);
  }
  /// A skeleton whose one bone, "root", carries these slots.
  SkeletonAnimation* skeletonWith(const std::string& slots) {
    writePicture("skeleton.png", {4, 4}, kClear);
    return SkeletonAnimation::create(
        writeAsset("skeleton.json", R"({"bones": [{"name": "root"}], "slots": [)" + slots + "]}"),
        writeAsset("skeleton.atlas", R"({"pages": [{"image": "skeleton.png", "regions": {"blank": [0, 0, 4, 4]}}]})"));
  }
  /// A slot of 100 x 100 points around the skeleton's origin.
  static std::string squareSlot(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "bone": "root", "attachment": {"region": "blank", "centre": [0, 0], "size": [100, 100]}})";
  }
};

}  // namespace velmaroth
