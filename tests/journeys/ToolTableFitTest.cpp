// Every tool of the tool tables is seen whole: on each page and screen shape, whatever a tool draws lies on the screen,
// while it rests or pulses.
#include <set>

#include "framework/tools/ToolPageControl.h"
#include "tests/journeys/JourneyTest.h"
#include "tools/playtest/driver/Aim.h"

namespace velmaroth {
namespace {

constexpr int kWatchFrames = 2 * SteppedDevice::kFramesPerSecond;  // longer than a pulse of the next tool
constexpr int kSwipeMoves = 12;
constexpr float kSwipeShare = 0.5f;  // of the bar's width

/// The box of what the node and those of its children that are shown draw, in world space; empty when it draws nothing.
std::optional<Rect> drawnBox(const Node& node) {
  if (!node.isVisible() || node.getOpacity() == 0) return std::nullopt;
  std::optional<Rect> box;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture()) box = node.getWorldBox();
  for (const auto& child : node.getChildren()) {
    if (const std::optional<Rect> part = drawnBox(*child)) box = box ? box->united(*part) : *part;
  }
  return box;
}

class ToolTableFitTest : public JourneyTest, public testing::WithParamInterface<StartOnShape> {
 protected:
  /// Notes each tool of the page that draws anything off the screen, once.
  void watchPage(const ToolPageControl& bar, long page) {
    const Rect screen = playtest::getScreen();
    for (int frame = 0; frame < kWatchFrames; ++frame, player().frame()) {
      const auto& tools = bar.getTools()[page - 1];
      for (std::size_t index = 0; index < tools.size(); ++index) {
        const std::optional<Rect> box = drawnBox(*tools[index]);
        if (!box || screen.intersection(*box) == *box) continue;
        _cut.insert(format("tool %ld,%zu draws %.0f..%.0f x %.0f..%.0f on a screen of %.0f x %.0f", page, index + 1,
                           box->minX(), box->maxX(), box->minY(), box->maxY(), screen.size.width, screen.size.height));
      }
    }
  }

  /// Turns the bar on to the next page, as a player swipes it.
  void swipeOn(ToolPageControl& bar) {
    const Vec2 travel{-bar.getContentSize().width * kSwipeShare, 0};
    const Vec2 start = playtest::findSwipeStart(playtest::Survey(), bar, travel);
    player().down(start);
    player().slide(start + travel, kSwipeMoves);
    player().up();
    play("settle");
  }

  std::set<std::string> _cut;
};

TEST_P(ToolTableFitTest, NoToolIsCutByTheScreen) {
  const auto& [start, pixels] = GetParam();
  launch({.pixels = pixels});
  play(format("include starts/%s.play\nsettle", start));
  auto* bar = find<ToolPageControl>();
  ASSERT_NE(bar, nullptr);
  const long pages = bar->getPageCount();
  for (long page = 1; page <= pages; ++page) {
    ASSERT_EQ(bar->getPage(), page) << "the swipe did not turn the page";
    watchPage(*bar, page);
    if (page < pages) swipeOn(*bar);
  }
  EXPECT_THAT(_cut, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, ToolTableFitTest, testing::ValuesIn(onEveryShape({"make_up", "salon"})), nameOf);

}  // namespace
}  // namespace velmaroth
