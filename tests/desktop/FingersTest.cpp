/*
 * Tests how the mouse and the touch screen become the touch events of a frame. Input goes into a
 * Fingers in the order it happens, and takeFrame hands out the events gathered since the last
 * call, which are compared with their finger numbers and points. The first tests cover merged
 * moves, the bars, the second finger and cancelling. The later ones cover presses that the window
 * system leaves out, which have to be worked out from the felt state of the button or from a press
 * delivered another way.
 */
#include "desktop/Fingers.h"
#include "tests/support/StageTest.h"

namespace velmaroth::desktop {
namespace {

using enum TouchPhase;
using Events = std::vector<TouchEvent>;

// A point with a negative x lies in the bars beside the screen, while 0 and 960 still count as its
// edges.
constexpr Size kScreen{640, 960};

using Step = std::function<void(Fingers&)>;
// The events expected are those of a single takeFrame after the last step, so a step that calls
// takeFrame itself hides whatever came before.
struct Story {
  const char* what;
  std::vector<Step> steps;
  Events expected;
};

/// Plays each story on fingers of their own, after the opening that all share, and checks what the frame delivers.
void expectEach(const std::vector<Story>& stories, const Step& opening) {
  for (const Story& story : stories) {
    Fingers fingers(kScreen);
    opening(fingers);
    for (const Step& step : story.steps) step(fingers);
    EXPECT_EQ(fingers.takeFrame(), story.expected) << story.what;
  }
}

Step pointedAt(Vec2 point) {
  // The point is copied, since the step runs after this function has returned.
  return [=](Fingers& fingers) { fingers.movePointer(point); };
}

TEST(FingersTest, AFastMouseMakesOneMoveAFrame) {
  Fingers fingers(kScreen);
  fingers.movePointer({5, 5});
  fingers.pressButton({10, 10});
  // Only the last of these moves is delivered, at 13. Finger 0 has then had its move for this
  // frame, so the moves of the second press, to 60 and 70, wait and come as one in the next frame.
  for (const float x : {11, 12, 13}) fingers.movePointer({x, 10});
  fingers.releaseButton();
  fingers.pressButton({50, 50});
  fingers.movePointer({60, 50});
  fingers.movePointer({70, 50});

  EXPECT_EQ(fingers.takeFrame(),
            (Events{{Began, 0, {10, 10}}, {Moved, 0, {13, 10}}, {Ended, 0, {13, 10}}, {Began, 0, {50, 50}}}));
  EXPECT_EQ(fingers.takeFrame(), (Events{{Moved, 0, {70, 50}}}));
  EXPECT_EQ(fingers.takeFrame(), Events{});
}

TEST(FingersTest, TheBarsTakeNoTouchAndADragStaysOnTheScreen) {
  Fingers fingers(kScreen);
  fingers.pressButton({-20, 100});
  // A press that began in the bars stays without a finger even when it is dragged onto the screen,
  // and no second finger can join it.
  fingers.movePointer({20, 100});
  fingers.addSecondFinger();
  fingers.releaseButton();
  EXPECT_EQ(fingers.takeFrame(), Events{});

  fingers.pressButton({20, 100});
  // The point is held to the screen's edges: -50 becomes 0 and 2000 becomes 960.
  fingers.movePointer({-50, 2000});
  EXPECT_EQ(fingers.takeFrame(), (Events{{Began, 0, {20, 100}}, {Moved, 0, {0, 960}}}));
}

TEST(FingersTest, TheSecondFingerTakesThePointerAndGivesItBackWithoutAJump) {
  constexpr float kBeside = 100 + Fingers::kSecondFingerGap;
  Fingers fingers(kScreen);
  fingers.pressButton({100, 100});
  fingers.addSecondFinger();
  fingers.movePointer({100, 150});
  // The pointer is now at y 150 while finger 0 still rests at 100. The next move is 10 to the
  // right, so finger 0 goes to {110, 100} by that difference and does not jump to the pointer.
  fingers.liftSecondFinger();
  fingers.movePointer({110, 150});
  EXPECT_EQ(fingers.takeFrame(), (Events{{Began, 0, {100, 100}},
                                         {Began, 1, {kBeside, 100}},
                                         {Moved, 1, {kBeside, 150}},
                                         {Ended, 1, {kBeside, 150}},
                                         {Moved, 0, {110, 100}}}));

  fingers.addSecondFinger();
  fingers.takeFrame();
  // Releasing the button lifts both fingers, the second one first, so the lift that follows adds
  // nothing. Finger 0 was at 110, which put the second one at kBeside + 10.
  fingers.releaseButton();
  fingers.liftSecondFinger();
  EXPECT_EQ(fingers.takeFrame(), (Events{{Ended, 1, {kBeside + 10, 100}}, {Ended, 0, {110, 100}}}));
}

TEST(FingersTest, ScreenFingersAndTheMouseKeepApartAndAreAllCancelled) {
  Fingers fingers(kScreen);
  fingers.touch(Began, 0, {1, 1});
  fingers.pressButton({2, 2});
  // Cut down to 32 bits this number would be 0 and clash with the first finger. Events carry small
  // numbers given in order of touching instead: 0 and 2 for the screen, 1 for the mouse.
  fingers.touch(Began, 1L << 40, {3, 3});
  fingers.touch(Moved, 0, {4, 4});
  fingers.touch(Moved, 1L << 40, {5, 5});
  fingers.touch(Moved, 0, {6, 6});
  EXPECT_EQ(
      fingers.takeFrame(),
      (Events{{Began, 0, {1, 1}}, {Began, 1, {2, 2}}, {Began, 2, {3, 3}}, {Moved, 0, {6, 6}}, {Moved, 2, {5, 5}}}));

  fingers.cancelAll();
  // The mouse's finger is already gone, so this move adds no fourth event.
  fingers.movePointer({9, 9});
  EXPECT_THAT(fingers.takeFrame(),
              testing::AllOf(testing::SizeIs(3), Each(testing::Field(&TouchEvent::phase, Cancelled))));
}

TEST(FingersTest, WhileTheWindowIsHiddenNoFingerGoesDown) {
  Fingers fingers(kScreen);
  fingers.pressButton({10, 10});
  fingers.touch(Began, 7, {20, 20});
  // Hiding cancels both fingers where they are, and the events are still delivered. The presses
  // that follow are dropped, and number 0 is free again for the press after the window returns.
  fingers.setHidden(true);
  fingers.pressButton({30, 30});
  fingers.touch(Began, 8, {40, 40});
  fingers.releaseButton();
  EXPECT_EQ(fingers.takeFrame(),
            (Events{{Began, 0, {10, 10}}, {Began, 1, {20, 20}}, {Cancelled, 0, {10, 10}}, {Cancelled, 1, {20, 20}}}));

  fingers.setHidden(false);
  fingers.pressButton({50, 50});
  EXPECT_EQ(fingers.takeFrame(), (Events{{Began, 0, {50, 50}}}));
}

TEST(FingersTest, APressThatTheWindowSystemLeavesOutBeginsWhereTheButtonIsFirstFelt) {
  Fingers fingers(kScreen);
  fingers.setNextPressUnreported();
  fingers.movePointer({100, 100});
  // The button is already up when first felt, but its release is still to be reported. That
  // release then stands for the whole click and makes both events at the pointer.
  fingers.feelButton(false, Vec2{100, 100});
  fingers.releaseButton();
  EXPECT_EQ(fingers.takeFrame(), (Events{{Began, 0, {100, 100}}, {Ended, 0, {100, 100}}})) << "a click between frames";
  EXPECT_FALSE(fingers.isNextPressUnreported());

  fingers.setNextPressUnreported();
  fingers.movePointer({200, 200});
  fingers.feelButton(true, Vec2{200, 200});
  fingers.movePointer({250, 200});
  // Feeling the button still held must not begin a second finger.
  fingers.feelButton(true, Vec2{250, 200});
  fingers.releaseButton();
  EXPECT_EQ(fingers.takeFrame(), (Events{{Began, 0, {200, 200}}, {Moved, 0, {250, 200}}, {Ended, 0, {250, 200}}}));

  // The next press is no longer expected to be left out, so feeling the button makes nothing and
  // the reported press makes the only finger.
  fingers.feelButton(true, Vec2{300, 300});
  fingers.pressButton({300, 300});
  fingers.releaseButton();
  EXPECT_EQ(fingers.takeFrame(), (Events{{Began, 0, {300, 300}}, {Ended, 0, {300, 300}}}))
      << "presses are reported again";
}

TEST(FingersTest, AnUnreportedPressFeltAwayFromTheWindowMakesNoFinger) {
  // One look at the button, which can be held anywhere, and at the pointer.
  struct Feel {
    bool held;
    std::optional<Vec2> pointer;  ///< none while it is away from the window
  };
  struct Case {
    const char* what;
    std::vector<Feel> feels;
    bool releaseReported;
    Events expected;
  };
  constexpr Vec2 kOver{150, 150};
  constexpr Vec2 kThen{200, 200};
  // What counts is where the pointer was when the button was first felt held. In the third case
  // that was away from the window, so being carried over kOver makes nothing; once the button has
  // been felt up, the next hold, at kThen, begins a finger. In the last case the pointer is away
  // at the release, so the finger ends at its last known point.
  const std::vector<Case> cases = {
      {"held on another window, carried over this one, let go elsewhere",
       {{true, {}}, {true, kOver}, {false, {}}},
       false,
       {}},
      {"held on another window, carried over this one, its release reported here",
       {{true, {}}, {true, kOver}},
       true,
       {}},
      {"let go elsewhere, then pressed over the window where the pointer is now",
       {{true, {}}, {true, kOver}, {false, {}}, {true, kThen}},
       false,
       {{Began, 0, kThen}}},
      {"pressed over the window and carried off it",
       {{true, kThen}, {true, {}}},
       true,
       {{Began, 0, kThen}, {Ended, 0, kThen}}},
  };
  for (const Case& each : cases) {
    Fingers fingers(kScreen);
    fingers.movePointer({100, 100});
    fingers.setNextPressUnreported();
    for (const Feel& feel : each.feels) fingers.feelButton(feel.held, feel.pointer);
    if (each.releaseReported) fingers.releaseButton();
    EXPECT_EQ(fingers.takeFrame(), each.expected) << each.what;
  }
}

TEST(FingersTest, AMadeUpPressEndsWhenTheButtonIsFeltUpAndIsMadeUpOnce) {
  const auto felt = [](bool held, Vec2 pointer) -> Step {
    return [=](Fingers& fingers) { fingers.feelButton(held, pointer); };
  };
  const auto screenTouched = [](TouchPhase phase, Vec2 point) -> Step {
    return [=](Fingers& fingers) { fingers.touch(phase, 9, point); };
  };
  const Step unreportedAgain = [](Fingers& fingers) { fingers.setNextPressUnreported(); };
  const Step secondFinger = [](Fingers& fingers) { fingers.addSecondFinger(); };
  constexpr Vec2 kOver{150, 150};
  constexpr Vec2 kThen{200, 200};
  constexpr Vec2 kInTheBars{-20, 150};
  constexpr Vec2 kBeside{150 + Fingers::kSecondFingerGap, 150};
  // One setting allows one made-up press, so pressing again makes a finger only after
  // setNextPressUnreported is called again. In the last two stories the mouse button and the touch
  // screen's finger are the same touch. If the screen's finger came first, the felt button adds
  // none; if the button came first, its finger is cancelled and the real one begins under the same
  // number 0.
  const std::vector<Story> stories = {
      {"let go where the window manager took the release, then the bare pointer moves",
       {felt(true, kOver), felt(false, kOver), pointedAt(kThen)},
       {{Began, 0, kOver}, {Ended, 0, kOver}}},
      {"let go with a second finger down",
       {felt(true, kOver), secondFinger, felt(false, kOver)},
       {{Began, 0, kOver}, {Began, 1, kBeside}, {Ended, 1, kBeside}, {Ended, 0, kOver}}},
      {"let go, and pressed again with no press left out",
       {felt(true, kOver), felt(false, kOver), felt(true, kThen)},
       {{Began, 0, kOver}, {Ended, 0, kOver}}},
      {"let go, and pressed again when the next press is left out too",
       {felt(true, kOver), felt(false, kOver), unreportedAgain, felt(true, kThen)},
       {{Began, 0, kOver}, {Ended, 0, kOver}, {Began, 0, kThen}}},
      {"first felt in the bars, then carried onto the screen",
       {felt(true, kInTheBars), felt(true, kOver), pointedAt(kThen), felt(false, kThen)},
       {}},
      {"felt while the touch screen is touched",
       {screenTouched(Began, kOver), felt(true, kOver), screenTouched(Ended, kOver), felt(false, kOver)},
       {{Began, 0, kOver}, {Ended, 0, kOver}}},
      {"felt just before the touch screen's finger is reported",
       {felt(true, kOver), screenTouched(Began, kOver), screenTouched(Ended, kOver), felt(false, kOver)},
       {{Began, 0, kOver}, {Cancelled, 0, kOver}, {Began, 0, kOver}, {Ended, 0, kOver}}},
  };
  expectEach(stories, [](Fingers& fingers) {
    fingers.movePointer({100, 100});
    fingers.setNextPressUnreported();
  });
}

TEST(FingersTest, APressDeliveredButLeftOutAfterAMissedReleaseIsMadeThere) {
  const auto delivered = [](Vec2 point) -> Step { return [=](Fingers& fingers) { fingers.deliverPress(point); }; };
  const auto pressed = [](Vec2 point) -> Step { return [=](Fingers& fingers) { fingers.pressButton(point); }; };
  const Step released = [](Fingers& fingers) { fingers.releaseButton(); };
  // Pressed, and let go while the window was hidden: the window system takes the button to be held.
  const Step releaseMissed = [](Fingers& fingers) {
    fingers.pressButton({10, 10});
    fingers.setHidden(true);
    fingers.setHidden(false);
    // Takes away the first press and its cancelling, so that the stories expect only what comes
    // afterwards.
    fingers.takeFrame();
  };
  constexpr Vec2 kOver{150, 150};
  constexpr Vec2 kThen{200, 200};
  // A press that is both delivered and reported must begin one finger, not two. After a missed
  // release the delivery alone has to do, whereas a pointer that merely moves, as in the third
  // story, begins nothing.
  const std::vector<Story> stories = {
      {"delivered and reported", {delivered(kOver), pressed(kOver), released}, {{Began, 0, kOver}, {Ended, 0, kOver}}},
      {"delivered after a missed release, carried and let go",
       {releaseMissed, delivered(kOver), pointedAt(kThen), released},
       {{Began, 0, kOver}, {Moved, 0, kThen}, {Ended, 0, kThen}}},
      {"taken by the window manager after a missed release, so neither delivered nor reported, then a tap delivered",
       {releaseMissed, pointedAt(kOver), delivered(kThen), released},
       {{Began, 0, kThen}, {Ended, 0, kThen}}},
      {"two taps between frames after a missed release, the second one reported",
       {releaseMissed, delivered(kOver), released, delivered(kThen), pressed(kThen), released},
       {{Began, 0, kOver}, {Ended, 0, kOver}, {Began, 0, kThen}, {Ended, 0, kThen}}},
  };
  expectEach(stories, [](Fingers&) {});
}

}  // namespace
}  // namespace velmaroth::desktop
