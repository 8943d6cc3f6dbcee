// build/playtest as scripts outside the project use it.
#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/Format.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Image.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Shell.h"

namespace velmaroth {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The program runs as a process of its own through the shell, so a test sees just its exit status,
// its output and the files it leaves in the scratch folder.
class PlaytestProgramTest : public testing::Test {
 protected:
  // The arguments go into the command line unquoted, so a caller may add redirections or further
  // shell commands. The out folder is removed first, so that a picture from an earlier run cannot
  // satisfy a test.
  ShellResult run(const std::string& script, const std::string& arguments) {
    remove_all(_scratch.getPath() / "out");
    EXPECT_FALSE(FileUtils::write(_scratch.getPath() / "script", script));
    return runInShell(format("cd '%s'; '%s/playtest' --fast --out out %s", _scratch.getPath().string(),
                             VELMAROTH_BUILD_DIR, arguments));
  }

  /// Without its last line, which holds real times.
  std::string traceOf(const std::string& script, const std::string& flags) {
    // Cutting at " frames n=" keeps the number that opens the last line, so a trace ends in a
    // newline and that number.
    const ShellResult result = run(script, "script " + flags);
    EXPECT_EQ(result.status, 0);
    return result.output.substr(0, result.output.rfind(" frames n="));
  }

  ScratchFolder _scratch;
};

TEST_F(PlaytestProgramTest, TheStatusTellsBadUsageFromAFailedCommand) {
  for (const char* arguments :
       {"", "absent", "script --size 640", "script --size 0x0", "script --ads maybe", "script --permission ask",
        "script --seed x", "script --assets absent", "script --what"}) {
    // The script is empty, so the status can come only from the arguments.
    EXPECT_EQ(run("", arguments).status, 2) << arguments;
  }
  const ShellResult failed = run("wait 1\nhop\nstate", "script 2>&1");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.output, testing::AllOf(HasSubstr("script:2: hop"), testing::Not(HasSubstr("state"))));
}

TEST_F(PlaytestProgramTest, ASignalEndsALongRun) {
  // The text after the script's name makes the shell run the program in the background. A log with
  // something in it shows that the program has got past its start, so the signal meets it in the
  // long wait. The last wait hands on the program's own status, 143 for SIGTERM.
  const ShellResult result =
      run("state\nwait 100000", "script >log & until [ -s log ]; do sleep 0.1; done; kill $!; wait $!");
  EXPECT_EQ(result.status, 128 + SIGTERM);
}

TEST_F(PlaytestProgramTest, TracesAJourneyToItsQuit) {
  const ShellResult result = run(R"(until screen dorvi2.0_cover
                                    wait 2
                                    shot home
                                    state
                                    back
                                    until dialog title
                                    tap @btn_yes
                                    until quit)",
                                 "script --size 360x800");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output,
              ContainsRegex("\n[0-9]+\\.[0-9]{2} state rate=0 kind=0 style=0 color=0 tool= lip=1 hairStyle=1 "
                            "pure=0 mix=0 highlight=0 face=0 .* top=0 nodes=[0-9]+ textures=[0-9]+ "
                            "texture_mb=[0-9.]+ rss_mb=[1-9][0-9.]+\n"));
  EXPECT_THAT(result.output,
              ContainsRegex(" quit\n[0-9.]+ frames n=[0-9]+ p50_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ "
                            "peak_mb=[0-9.]+\n$"));
  const RefPtr<Image> shot = Image::load(_scratch.getPath() / "out/home.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->getHeight(), 800);
  // Two different pixels in one column rule out a blank picture.
  EXPECT_NE(shot->getPixel(180, 100), shot->getPixel(180, 700));
}

TEST_F(PlaytestProgramTest, ASeedRepeatsTheMonkeysWholeRun) {
  const std::string first = traceOf("monkey 15000", "--seed 7");
  // Reaching the map shows that the monkey got far enough for the comparisons to mean something.
  EXPECT_THAT(first, HasSubstr("screen dorvi2.0_map"));
  // Comparing inside EXPECT_TRUE keeps two long traces out of a failure's message.
  EXPECT_TRUE(first == traceOf("monkey 15000", "--seed 7"));
  EXPECT_FALSE(first == traceOf("monkey 15000", "--seed 8"));
}

TEST_F(PlaytestProgramTest, TheAdModeDecidesHowLongALoadingScreenStays) {
  const auto secondsToMakeUp = [this](const std::string& mode) {
    const std::string trace = traceOf(format(R"(include %s/tests/journeys/to_map.play
                                                back
                                                tap @btn_no
                                                tap @3
                                                until screen dorvi2.0_core_makeup)",
                                             VELMAROTH_SOURCE_DIR),
                                      "--ads " + mode);
    // After the last newline stands only the number that opens the cut line. From "\n41.50" stod
    // skips the newline and reads 41.5.
    return std::stod(trace.substr(trace.rfind('\n')));
  };
  const double failing = secondsToMakeUp("fail");
  const double silent = secondsToMakeUp("silent");
  EXPECT_GT(silent, failing + 1);
  EXPECT_GT(secondsToMakeUp("open"), silent + 1);
}

}  // namespace
}  // namespace velmaroth
