// The tool tables' page hint shows a swipe that works: on every page and screen shape a hand slides along the bar
// towards the pages that lie ahead, or back from the last one, and following it turns the page that way. Nothing in it
// waits for a tap: a tap where it shows does nothing at all. While a dialog keeps touches from the bar, no hand shows.
#include "Classes/component/SwipeHint.h"
#include "framework/layers/PopDialog.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

constexpr float kLeastTravel = 200;                                    // points: less reads as a nudge, not as a swipe
constexpr int kPatienceFrames = 12 * SteppedDevice::kFramesPerSecond;  // twice the time between two strokes
constexpr int kSwipeMoves = 12;

struct Stroke {
  Vec2 start;
  Vec2 end;
};

class SwipeHintTest : public JourneyTest, public testing::WithParamInterface<StartOnShape> {
 protected:
  /// The hint is hidden while it waits, so it is looked for among the bar's children.
  static const SwipeHint* hintOn(const ToolPageControl& bar) {
    for (const auto& child : bar.getChildren()) {
      if (const auto* hint = dynamic_cast<const SwipeHint*>(child.get())) return hint;
    }
    return nullptr;
  }

  /// The fingertip's first and last points in the next whole stroke of the hand.
  std::optional<Stroke> watchStroke(const SwipeHint& hint) {
    std::optional<Stroke> stroke;
    bool isWhole = !hint.getFingertip();  // a stroke under way when the watch begins is let go by
    for (int frame = 0; frame < kPatienceFrames; ++frame, player().frame()) {
      const std::optional<Vec2> tip = hint.getFingertip();
      isWhole = isWhole || !tip;
      if (!isWhole) continue;
      if (tip) stroke = stroke ? Stroke{stroke->start, *tip} : Stroke{*tip, *tip};
      if (!tip && stroke) return stroke;
    }
    return std::nullopt;
  }

  /// Taps the fingertip of the hand as it shows.
  void tapHand(const SwipeHint& hint) {
    for (int frame = 0; frame < kPatienceFrames && !hint.getFingertip(); ++frame) player().frame();
    const std::optional<Vec2> tip = hint.getFingertip();
    ASSERT_TRUE(tip) << "no hand came";
    player().down(*tip);
    player().up();
  }
};

TEST_P(SwipeHintTest, OnEveryPageAHandShowsTheSwipeThatTurnsToTheOtherPages) {
  const auto& [start, pixels] = GetParam();
  launch({.pixels = pixels});
  play(format("include starts/%s.play\nsettle", start));
  const ToolPageControl* bar = find<ToolPageControl>();
  ASSERT_NE(bar, nullptr);
  const SwipeHint* hint = hintOn(*bar);
  ASSERT_NE(hint, nullptr);
  const Rect screen = playtest::getScreen();

  play("back\nwait 1");
  ASSERT_NE(PopDialog::getOpenDialog(), nullptr);
  EXPECT_FALSE(watchStroke(*hint)) << "a hand showed a swipe that the dialog keeps from the bar";
  play("tap @btn_no\nwait 1");

  // Forwards to the last page, and from there one back: every page once.
  const long pages = bar->getPageCount();
  for (long turn = 1; turn <= pages; ++turn) {
    const long page = bar->getPage();
    SCOPED_TRACE(format("page %ld", page));
    const std::size_t sounds = textsOf("sound").size();
    const std::size_t dialogs = textsOf("dialog").size();
    tapHand(*hint);
    play("wait 1");
    EXPECT_EQ(bar->getPage(), page) << "a tap turned the page";
    EXPECT_EQ(textsOf("sound").size(), sounds) << "a tap made a sound";
    EXPECT_EQ(textsOf("dialog").size(), dialogs) << "a tap opened a dialog";

    const std::optional<Stroke> stroke = watchStroke(*hint);
    ASSERT_TRUE(stroke) << "no hand came";
    EXPECT_GE(std::abs(stroke->end.x - stroke->start.x), kLeastTravel);
    EXPECT_FLOAT_EQ(stroke->end.y, stroke->start.y);
    EXPECT_TRUE(screen.contains(stroke->start) && screen.contains(stroke->end));
    player().down(stroke->start);
    player().slide(stroke->end, kSwipeMoves);
    player().up();
    play("wait 1");
    EXPECT_EQ(bar->getPage(), page < pages ? page + 1 : page - 1) << "the swipe that the hand shows did not turn it";
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, SwipeHintTest, testing::ValuesIn(onEveryShape({"make_up", "salon"})), nameOf);

}  // namespace
}  // namespace velmaroth
