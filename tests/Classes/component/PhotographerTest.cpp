/*
 * Takes photos of small steps that mix in `Photographer`, and checks the frame that shows the
 * photo: which touches it blocks, how the garment sits in it and when it goes away. Each step adds
 * its content, calls `initPhotoShowWidget` in its constructor, and is on the stage before
 * `takephotos` is called.
 */
#include "Classes/component/Photographer.h"
#include "engine/files/FileUtils.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

class GarmentStep final : public CFLayer, public Photographer {
 public:
  GarmentStep() : Photographer(*this, PhotoStyle::Garment) {
    addToContentLayer(LayerColor::create(kGreen));
    initPhotoShowWidget();
  }
};

/// A step of any style, with something under the frame that counts the touches that reach it.
class TouchedStep final : public CFLayer, public Photographer {
 public:
  explicit TouchedStep(PhotoStyle style) : Photographer(*this, style) {
    Node* under = LayerColor::create(kGreen);
    addToContentLayer(under);
    TouchListener& listener = under->addTouchListener(Swallow::Yes);
    // Returning true claims the touch, which is what lets `onCancelled` be told of it later.
    listener.onBegan = [this](Touch&) { return ++touches, true; };
    listener.onCancelled = [this](Touch&) { ++cancels; };
    initPhotoShowWidget();
  }
  int touches = 0;
  int cancels = 0;
};

using PhotographerTest = GameTest;

TEST_F(PhotographerTest, FromTheMomentTheFrameShowsNothingUnderItIsTouchedUntilItCloses) {
  constexpr Vec2 kClearOfTheButtons{320, 600};
  const std::array<std::pair<PhotoStyle, const char*>, 3> styles{
      {{PhotoStyle::Garment, "garment"}, {PhotoStyle::Card, "card"}, {PhotoStyle::Portrait, "portrait"}}};
  for (const auto& [style, name] : styles) {
    // A fresh scene for each style keeps the frame of the last one from being found by `view`.
    run(Scene::create());
    TouchedStep* step = show(autoreleased<TouchedStep>(style));
    step->takephotos();
    down(kClearOfTheButtons);  // held from before the frame shows
    // Stops at the first frame that shows the close button, so that the tap on it below comes
    // while the frame is still opening.
    for (int frames = 0; frames < 60 && !view("btn_close").isShown(); ++frames) frame();
    ASSERT_TRUE(view("btn_close").isShown()) << name;
    EXPECT_EQ(step->cancels, 1) << name;
    up(kClearOfTheButtons);

    tap(kClearOfTheButtons);
    // The one touch counted is the press held from before; the tap on the open frame has not got
    // through.
    EXPECT_EQ(step->touches, 1) << name;
    tap(view("btn_close"));
    wait(1);
    const int touches = step->touches;
    tap(kClearOfTheButtons);
    EXPECT_EQ(step->touches, touches + 1) << name << ": a frame closed while it opened must leave nothing that blocks";
  }
}

TEST_F(PhotographerTest, AGarmentIsShownWithAMarginInAFrameThatGoesWithItsStep) {
  GarmentStep* step = show(autoreleased<GarmentStep>());
  step->takephotos();
  wait(0.6f);
  const Node& area = view("Image_2");
  // At the same height, x = 80 lies on the green garment and x = 50 in the margin beside it.
  EXPECT_THAT(pixelAt(area.convertToWorldSpace({80, 480})), looksLike(kGreen));
  EXPECT_THAT(pixelAt(area.convertToWorldSpace({50, 480})), testing::Not(looksLike(kGreen, 40)));

  step->removeFromParent();
  EXPECT_THAT(scene().getChildren(), testing::IsEmpty());
}

TEST_F(PhotographerTest, WithoutTheFramesLayoutNoPhotoIsTaken) {
  // The scratch folder has no layout file, so the step must log it as missing and play no sound.
  FileUtils::setAssetRoot(_scratch.getPath());
  show(autoreleased<GarmentStep>())->takephotos();
  wait(0.6f);
  EXPECT_THAT(device().textsOf("missing"), testing::ElementsAre("ui/take_photo.csb"));
  EXPECT_THAT(sounds(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmaroth
