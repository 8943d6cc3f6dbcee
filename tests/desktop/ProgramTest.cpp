/*
 * Runs the built program through a shell and judges it mainly by its exit status and what it
 * prints. One table covers starts that end at once; the other tests let the program run without a
 * visible window until its log names the cover screen, and then stop it. These work in a scratch
 * folder that also serves as HOME, and the last one first installs the build there and moves the
 * installed tree.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Shell.h"

namespace velmaroth {
namespace {

using testing::HasSubstr;

TEST(ProgramTest, SaysWhyItCannotStart) {
  const struct {
    const char* environment;
    const char* flags;
    int status;
    const char* message;
  } cases[] = {{"", "--help", 0, "--fullscreen"},
               {"", "--size 640", 2, "not a window size"},
               {"", "--sise 640x960", 2, "--sise"},
               {"", "--assets /nowhere", 1, "velmaroth: the pictures and sounds are not in /nowhere"},
               {"SDL_VIDEODRIVER=x11", "", 1, "velmaroth: there is no display"},
               {"SDL_VIDEODRIVER=dummy", "", 1, "velmaroth: cannot open a window with OpenGL ES 2"}};
  for (const auto& [environment, flags, status, message] : cases) {
    // DISPLAY is removed so that the outcome does not hang on the machine's own screen, and 2>&1
    // joins errors and normal output into the one text that is searched.
    const auto result =
        runInShell(format("env -u DISPLAY %s '%s/velmaroth' %s 2>&1", environment, VELMAROTH_BUILD_DIR, flags));
    EXPECT_EQ(result.status, status) << message;
    EXPECT_THAT(result.output, HasSubstr(message));
    if (status == EXIT_FAILURE) {
      EXPECT_THAT(result.output, testing::MatchesRegex("velmaroth: [^\n]+\n")) << "one line, and nothing before it";
    }
  }
}

TEST(ProgramTest, WithoutASoundDeviceItSaysSoAndPlays) {
  const ScratchFolder scratch;
  // The loop also ends when the process is gone, so an early death fails the test instead of
  // hanging it. $! is timeout, which passes the signal on and returns the program's own status;
  // had the 120 seconds run out, it would be 124.
  const auto run = runInShell(format(R"(cd '%s'
      HOME=$PWD SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout 120 '%s/velmaroth' --size 160x240 >log 2>&1 &
      until grep -qs _cover log || ! kill -0 $!; do sleep 0.1; done
      kill $!; wait $!; echo "status $?"; cat log)",
                                     scratch.getPath().string(), VELMAROTH_BUILD_DIR));
  EXPECT_THAT(run.output, testing::AllOf(HasSubstr("status 0"), HasSubstr("There is no sound device"),
                                         HasSubstr("screen: dorvi2.0_cover")));
}

TEST(ProgramTest, AnInstalledCopyStartsWhereverItIsMoved) {
  const ScratchFolder scratch;
  const std::string folder = scratch.getPath();
  const auto installed = runInShell(format(
      "cd '%s' && cmake --install '%s' --prefix \"$PWD/first\" 2>&1 && mv first moved", folder, VELMAROTH_BUILD_DIR));
  ASSERT_EQ(installed.status, 0) << installed.output;
  EXPECT_TRUE(exists(scratch.getPath() / "moved/share/applications/velmaroth.desktop"));
  EXPECT_TRUE(exists(scratch.getPath() / "moved/share/icons/hicolor/256x256/apps/velmaroth.png"));

  // ldd prints where each velmaroth_ library was found, which has to be inside the moved folder.
  const auto run = runInShell(format(R"(cd '%s'
      HOME=$PWD SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 moved/bin/velmaroth --size 160x240 >log 2>&1 &
      until grep -qs _cover log || ! kill -0 $!; do sleep 0.1; done
      kill $!; wait $!; echo "status $?"; cat log; ldd moved/bin/velmaroth | grep velmaroth_)",
                                     folder));
  EXPECT_THAT(run.output, testing::AllOf(HasSubstr("status 0"), HasSubstr("main: Velmaroth is starting"),
                                         HasSubstr("screen: dorvi2.0_cover"), HasSubstr(folder + "/moved/")));
  EXPECT_THAT(run.output, Not(HasSubstr(VELMAROTH_BUILD_DIR)));
}

}  // namespace
}  // namespace velmaroth
