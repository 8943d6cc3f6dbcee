#include "desktop/DesktopDevice.h"
#include "desktop/FrameClock.h"
#include "engine/device/Application.h"
#include "tests/support/StageTest.h"

namespace velmaroth::desktop {
namespace {

TEST(DesktopDeviceTest, AnAdFailsOnTheNextFrameEvenWithoutSound) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  DesktopDevice device;
  EXPECT_EQ(device.getSoundOutput(), nullptr);

  std::vector<AdEvent> answers;
  device.showAd(0, [&](AdEvent event) { answers.push_back(event); });
  EXPECT_THAT(answers, testing::IsEmpty());
  device.beginFrame();
  device.beginFrame();
  EXPECT_THAT(answers, testing::ElementsAre(AdEvent::LoadFailed));
}

TEST(FrameClockTest, NeverRunsAheadOfItsRate) {
  FrameClock clock;
  float seconds = 0;
  for (int frame = 0; frame <= 12; ++frame) seconds += clock.awaitFrame(1.f / 60);
  EXPECT_GE(seconds, 0.199f);
}

class NoticesTest : public StageTest {
 protected:
  NoticesTest() : StageTest(GLView::kDefaultFrame, VELMAROTH_ASSETS_DIR) {}

  bool tapIsTaken() {
    const bool taken = _notices.handleTouch({TouchPhase::Began, 0, {}});
    return _notices.handleTouch({TouchPhase::Ended, 0, {}}) && taken;
  }

  Notices _notices;
};

TEST_F(NoticesTest, EachIsClosedByATapOrTheBackKeyButNotByADoubleTap) {
  for (const char* text : {"one", "two", "one"}) _notices.show(text);
  _notices.update(0);
  EXPECT_TRUE(tapIsTaken());
  EXPECT_TRUE(_notices.getOverlay());
  _notices.update(1);
  EXPECT_TRUE(tapIsTaken());
  EXPECT_FALSE(_notices.getOverlay());

  _notices.update(0);
  EXPECT_TRUE(_notices.handleBackKey());
  _notices.update(0);
  EXPECT_FALSE(_notices.handleBackKey());
  EXPECT_FALSE(tapIsTaken());
}

TEST_F(NoticesTest, ALongTextIsSetInsideThePanel) {
  std::string text;
  for (int line = 0; line < 20; ++line) text += "The photo could not be saved. ";
  _notices.show(text);
  _notices.update(0);

  const auto& parts = _notices.getOverlay()->getChildren();
  ASSERT_EQ(parts.size(), 3);
  const Rect panel = parts[0]->getWorldBox();
  const Rect letters = parts[1]->getWorldBox();
  EXPECT_TRUE(panel.contains(letters.origin) && panel.contains({letters.maxX(), letters.maxY()}));
  EXPECT_THAT(device().textsOf("missing"), testing::IsEmpty());
}

using AddressTest = StageTest;

TEST_F(AddressTest, APagesPathIsEscaped) {
  Application::openURL(writeAsset("my games #1/100% é.html", ""));
  EXPECT_THAT(device().textsOf("url"),
              testing::ElementsAre(testing::EndsWith("/my%20games%20%231/100%25%20%C3%A9.html")));
}

}  // namespace
}  // namespace velmaroth::desktop
