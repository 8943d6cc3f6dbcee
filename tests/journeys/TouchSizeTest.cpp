// A child's finger needs room: nothing that takes a touch may be narrower than a fingertip, on any screen and step,
// nor on the panels and dialogs that open there.
#include <set>

#include "Classes/scene/Knit/Knit.h"
#include "Classes/scene/Letter/Letter.h"
#include "framework/tools/ToolManager.h"
#include "framework/tools/ToolPageControl.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

constexpr float kFingertip = 60;  // points of the design frame
constexpr std::array<std::string_view, 4> kDialogButtons{"btn_home", "btn_map", "btn_rate", "rate"};
constexpr std::string_view kSettings = "btn_unfold";
constexpr int kPlayTurns = 30;
constexpr int kTurnFrames = 30;

/// Listeners of no size of their own, which are no target: the tool manager hands a touch to the tool under it, which
/// is measured itself, and a card or a garment that takes paint takes it wherever the finger goes.
bool isNoTarget(const Node& node) {
  return dynamic_cast<const ToolManager*>(&node) || dynamic_cast<const Letter*>(&node) ||
         dynamic_cast<const Knit*>(&node);
}

std::string describe(const Node& node) {
  std::string name = node.getName().empty() ? typeid(node).name() : node.getName();
  if (const Node* parent = node.getParent(); parent && !parent->getName().empty()) name += " in " + parent->getName();
  return name;
}

class TouchSizeTest : public JourneyTest, public testing::WithParamInterface<StartOnShape> {
 protected:
  /// Notes each target that is too small, once for each place.
  void measure(const std::string& place) {
    for (const Node* node : playtest::Survey().findTouchables()) {
      const Rect box = node->getWorldBox();
      // Pictures drawn 60 points across may come out a hair smaller.
      const float across = std::round(std::min(box.size.width, box.size.height));
      if (across >= kFingertip || isNoTarget(*node) || !playtest::isInView(*node)) continue;
      _small.insert(format("%s: %s is %.0f x %.0f", place, describe(*node), box.size.width, box.size.height));
    }
  }

  bool isShown(std::string_view name) { return find(name) != nullptr; }

  std::set<std::string> _small;
};

TEST_P(TouchSizeTest, LeavesRoomForAFingertip) {
  const auto& [start, pixels] = GetParam();
  launch({.pixels = pixels});
  play(format("include starts/%s.play\nsettle", start));
  measure("at rest");
  if (isShown(kSettings)) {
    play(format("tap @%s\nwait 1", kSettings));
    measure("with the settings unfolded");
  }
  for (const std::string_view button : kDialogButtons) {
    if (!isShown(button)) continue;
    play(format("tap @%s\nwait 1", button));
    if (!PopDialog::getOpenDialog()) continue;
    measure(format("in the dialog of %s", button));
    play("tap @btn_no\nwait 1");
  }
  if (isShown(kSettings)) play(format("tap @%s\nwait 1", kSettings));
  // Each tool in turn, with the items that it may bring.
  std::vector<std::size_t> toolsOnPages;
  if (const auto* table = find<ToolPageControl>()) {
    for (const auto& tools : table->getTools()) toolsOnPages.push_back(tools.size());
  }
  for (std::size_t page = 1; page <= toolsOnPages.size(); ++page) {
    for (std::size_t tool = 1; tool <= toolsOnPages[page - 1]; ++tool) {
      play(format("tap tool:%zu,%zu\nwait 1", page, tool));
      measure(format("after tool %zu,%zu", page, tool));
    }
  }
  play("back\nwait 1");
  if (PopDialog::getOpenDialog()) measure("in the dialog of the back key");
  // Play on a while, for the stickers, the grids and panels that the walk did not open; what grows in is measured once
  // it has grown.
  for (int turn = 0; turn < kPlayTurns; ++turn) {
    play(format("monkey %d\nsettle", kTurnFrames));
    measure("while playing on " + textsOf("screen").back());
  }
  EXPECT_THAT(_small, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(From, TouchSizeTest, testing::ValuesIn(onEveryShape(listStartNames())), nameOf);

}  // namespace
}  // namespace velmaroth
