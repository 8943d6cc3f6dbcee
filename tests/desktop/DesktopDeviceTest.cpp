/*
 * Tests the desktop device where its answers come on a later frame or need the system's help: ads,
 * opening addresses, frame timing and notices. The opener tests put a shell script in a scratch
 * folder that is the whole PATH, let the device start it, and give frames until it has been
 * reaped, since only then is its result known. The notice tests drive a Notices object by hand
 * through time, taps and the back key.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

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
  // The second frame shows that the answer is given once and not repeated.
  device.beginFrame();
  EXPECT_THAT(answers, testing::ElementsAre(AdEvent::LoadFailed));
}

constexpr const char* kNoBrowser = "No browser could be opened.";

// The opener is looked for on a PATH that holds nothing but the fake that a test writes, which records its arguments.
class OpenerTest : public testing::Test {
 protected:
  OpenerTest() {
    setenv("SDL_AUDIODRIVER", "none", 1);
    // With this PATH a script finds no ordinary commands, so the fakes use what the shell has
    // built in or a full path such as /bin/sleep.
    setenv("PATH", _folder.getPath().c_str(), 1);
  }

  void writeOpener(std::string_view commands) {
    const auto file = _folder.getPath() / "xdg-open";
    std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >\"${0%/*}/arguments\"\n" << commands << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  std::string readArguments() const {
    std::ifstream file(_folder.getPath() / "arguments");
    return {std::istreambuf_iterator<char>(file), {}};
  }

  /// Gives frames until no opener is left running or unreaped.
  static void giveFramesUntilOpenersEnd(DesktopDevice& device) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (device.beginFrame(); hasChildren(); device.beginFrame()) {
      // This leaves only the helper; the calling test goes on to its own checks.
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "an opener was never reaped";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  static bool hasChildren() {
    // The main thread's id equals the process id, so this lists the children that the main thread
    // started. A child that has ended stays listed until it is waited for, and an empty list makes
    // the read fail.
    std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
    std::string child;
    return static_cast<bool>(children >> child);
  }

  ScratchFolder _folder;
};

TEST_F(OpenerTest, OnlyAnOpenerThatEndsWellSilencesTheNotice) {
  // The last opener kills itself, so it ends by a signal and has no exit code, which must count as
  // failure too.
  const struct {
    const char* opener;  ///< none when there is no opener at all
    bool opens;
  } cases[] = {{nullptr, false}, {"exit 0", true}, {"exit 3", false}, {"kill -9 $$", false}};
  for (const auto& [opener, opens] : cases) {
    SCOPED_TRACE(opener ? opener : "no opener");
    std::filesystem::remove(_folder.getPath() / "xdg-open");
    if (opener) writeOpener(opener);
    DesktopDevice device;
    device.openAddress("file:///privacy.html");
    giveFramesUntilOpenersEnd(device);
    const std::vector<std::string> notices = opens ? std::vector<std::string>{} : std::vector<std::string>{kNoBrowser};
    EXPECT_THAT(device.getNotices().getTexts(), testing::ElementsAreArray(notices));
  }
}

TEST_F(OpenerTest, TheAddressIsOneArgumentAndTheFramesGoOnWhileTheOpenerRuns) {
  // The opener runs for a second, so a device that waited for it would overrun the 300 ms allowed
  // below.
  writeOpener("/bin/sleep 1\nexit 4");
  const std::string address = "file:///my games/it's \"$(exit 0)\"; `:` & *.html";
  DesktopDevice device;
  const auto start = std::chrono::steady_clock::now();
  device.openAddress(address);
  device.beginFrame();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_THAT(device.getNotices().getTexts(), testing::IsEmpty());

  giveFramesUntilOpenersEnd(device);
  EXPECT_THAT(device.getNotices().getTexts(), testing::ElementsAre(kNoBrowser));
  EXPECT_EQ(readArguments(), "1\n" + address + "\n");
}

TEST(FrameClockTest, NeverRunsAheadOfItsRate) {
  FrameClock clock;
  float seconds = 0;
  // Thirteen calls enclose twelve intervals, 12 / 60 = 0.2 s, even if the first one returns at
  // once. The limit leaves a little for rounding.
  for (int frame = 0; frame <= 12; ++frame) seconds += clock.awaitFrame(1.f / 60);
  EXPECT_GE(seconds, 0.199f);
}

class NoticesTest : public StageTest {
 protected:
  NoticesTest() : StageTest(GLView::kDefaultFrame, VELMAROTH_ASSETS_DIR) {}

  bool tapIsTaken() {
    const bool taken = _notices.handleTouch({TouchPhase::Began, 0, {}});
    // Ended is sent first in this expression, so the touch is completed even when Began was not
    // taken.
    return _notices.handleTouch({TouchPhase::Ended, 0, {}}) && taken;
  }

  Notices _notices;
};

TEST_F(NoticesTest, EachIsClosedByATapOrTheBackKeyButNotByADoubleTap) {
  for (const char* text : {"one", "two", "one"}) _notices.show(text);
  _notices.update(0);
  EXPECT_TRUE(tapIsTaken());
  // A tap in the same instant as the notice appeared is taken but does not close it; one second
  // later it does.
  EXPECT_TRUE(_notices.getOverlay());
  _notices.update(1);
  EXPECT_TRUE(tapIsTaken());
  EXPECT_FALSE(_notices.getOverlay());

  _notices.update(0);
  EXPECT_TRUE(_notices.handleBackKey());
  _notices.update(0);
  // Three texts were shown but two closings are enough, because the second "one" repeated a text
  // that was still waiting.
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
  // An unescaped # would end the path and begin a fragment, and a bare % would start an escape.
  // The letter é is two bytes in UTF-8 and so becomes two escapes.
  Application::openURL(writeAsset("my games #1/100% é.html", ""));
  EXPECT_THAT(device().textsOf("url"),
              testing::ElementsAre(testing::EndsWith("/my%20games%20%231/100%25%20%C3%A9.html")));
}

}  // namespace
}  // namespace velmaroth::desktop
