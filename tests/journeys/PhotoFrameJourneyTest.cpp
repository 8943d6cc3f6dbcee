// The photo frame of the letter's last step, with the settings panel unfolded: whatever a quick player opens as the
// frame comes up is seen and answered on top, and nothing opens unseen under it.
#include "Classes/component/Prompts.h"
#include "Classes/component/UIButtonLayer.h"
#include "Classes/scene/Letter/LetterShow.h"
#include "engine/core/Format.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PhotoFrameJourney : public JourneyTest, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    launch({.pixels = GetParam()});
    play("include starts/letter_show.play\ntap @btn_unfold\nwait 1");
  }

  /// A script's point for the centre of a shown node.
  static std::string pointOf(std::string_view name) {
    const Node* node = find(name);
    if (!node) throw std::runtime_error(format("%s is not shown", name));
    const Vec2 point = node->getWorldBox().centre() - playtest::fromDesign({});
    return format("%.0f,%.0f", point.x, point.y);
  }
  static bool isFrameShown() { return find("btn_close") != nullptr; }
  static std::string openDialog() { return PopDialog::getOpenDialog() ? PopDialog::getOpenDialog()->getTitle() : ""; }
  static Color4B closeButtonPixel() { return windowPixelAt(find("btn_close")->getWorldBox().centre()); }

  /// The rate button, pressed just after the camera and before the frame comes up.
  void askToRateAsTheFrameOpens() {
    play("tap @btn_camera\ntap @btn_rate\nwait 1");
    ASSERT_EQ(openDialog(), "rate");
    ASSERT_TRUE(isFrameShown());
  }
};

TEST_P(PhotoFrameJourney, ARateDialogAskedForAsTheFrameOpensIsSeenOverItAndAnswered) {
  askToRateAsTheFrameOpens();
  const playtest::Survey survey;
  EXPECT_EQ(survey.findCover(*find("btn_yes")), nullptr) << "nothing lies over the dialog";
  EXPECT_EQ(survey.findCover(*find("btn_close")), PopDialog::getOpenDialog()) << "the dialog lies over the frame";
  const Color4B veiled = closeButtonPixel();
  play("back\nwait 0.5");
  EXPECT_EQ(openDialog(), "rate");
  EXPECT_TRUE(isFrameShown()) << "while the dialog is open the back key is its own, and leaves the frame under it";

  play("tap @btn_yes\nwait 0.5");
  EXPECT_THAT(textsOf("rate"), ElementsAre(""));
  EXPECT_EQ(openDialog(), "");
  ASSERT_TRUE(isFrameShown());
  const Color4B clear = closeButtonPixel();
  EXPECT_GT(clear.r + clear.g + clear.b, 2 * (veiled.r + veiled.g + veiled.b)) << "the dialog's veil darkens the frame";
}

TEST_P(PhotoFrameJourney, TheWayBackToTheMapIsFoundFromTheDialogOverTheFrame) {
  askToRateAsTheFrameOpens();
  play("map");
  EXPECT_EQ(textsOf("screen").back(), "dorvi2.0_map");
  EXPECT_THAT(textsOf("rate"), IsEmpty());
}

TEST_P(PhotoFrameJourney, NothingUnderTheFrameIsPressedFromTheMomentItShows) {
  std::string presses;
  for (const char* button : {"btn_rate", "btn_more", "btn_home", "btn_map", "BottomNext", "btn_unfold"}) {
    presses += "tap " + pointOf(button) + "\n";
  }
  // The frame comes up 0.2 s after the camera's press, and is still growing as the presses come.
  play("tap @btn_camera\nwait 0.25");
  ASSERT_TRUE(isFrameShown());
  play(presses + "wait 1");
  EXPECT_TRUE(isFrameShown());
  EXPECT_TRUE(find<UIButtonLayer>()->isSettingOpen());
  EXPECT_EQ(openDialog(), "");
  EXPECT_THAT(textsOf("rate"), IsEmpty());
  EXPECT_THAT(textsOf("more"), IsEmpty());
  EXPECT_NE(find<LetterShow>(), nullptr);
  EXPECT_EQ(textsOf("screen").back(), "dorvi2.0_core_photo");

  play("map");
  EXPECT_EQ(textsOf("screen").back(), "dorvi2.0_map");
}

TEST_P(PhotoFrameJourney, TheBackKeyClosesTheFrameAsItsButtonDoesAndTheNextPressAsksToLeave) {
  play("tap @btn_camera\nwait 1");
  ASSERT_TRUE(isFrameShown());
  device().forgetEvents();

  play("back\nwait 0.5");
  EXPECT_FALSE(isFrameShown());
  EXPECT_EQ(openDialog(), "") << "one press, one thing";
  EXPECT_THAT(textsOf("sound"), Contains("ui/button_common1.mp3")) << "the close button's sound";

  play("back\nwait 0.5");
  EXPECT_EQ(openDialog(), Prompts::kGoToMap);
  play("tap @btn_no\nwait 0.5");
  EXPECT_EQ(openDialog(), "");
  EXPECT_FALSE(isFrameShown());
  EXPECT_NE(find<LetterShow>(), nullptr) << "she is still on the last step";
  EXPECT_THAT(textsOf("screen"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhotoFrameJourney, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace velmaroth
