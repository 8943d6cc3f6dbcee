// Plays the game from a script, without a display.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/files/FileUtils.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/Report.h"

namespace velmaroth::playtest {
namespace {

// A failed script and an exception that reaches main both give 1; only a command line that cannot
// be parsed gives 2.
enum ExitStatus { kPassed = 0, kFailed = 1, kBadUsage = 2 };

int play(const std::filesystem::path& script, const Player::Options& options) {
  // Built outside the try block, so an exception from the setup passes on to main.
  Driver driver(options);
  ExitStatus status = kPassed;
  try {
    driver.runFile(script);
  } catch (const Failure& failure) {
    std::cerr << failure.what() << '\n';
    status = kFailed;
  }
  Player& player = driver.getPlayer();
  // Recorded after a failure too, so that a failed run still reports its frame times.
  player.getDevice().record("frames", describeFrames(player.getFrameTimes()));
  return status;
}

int run(int argc, char** argv) {
  using Ads = SteppedDevice::Ads;
  // The same map checks the option and translates it, so the lookup with at() after parsing finds
  // its key.
  const std::map<std::string, Ads> adModes{{"fail", Ads::Fail}, {"silent", Ads::Silent}, {"open", Ads::Open}};

  Player::Options options{.stage = {.assets = FileUtils::findAssetsOfProgram()}, .echo = &std::cout};
  std::filesystem::path script;
  std::string ads = "fail";
  std::string permission = "grant";
  bool fast = false;
  const auto setSize = [&](const std::string& text) {
    const auto size = GLWindow::parseSize(text);
    // A ValidationError is a ParseError, so a bad size ends like other wrong usage, with status 2.
    if (!size) throw CLI::ValidationError("--size", text + " is not a window size such as 640x960");
    options.stage.pixels = *size;
  };

  CLI::App app("Plays Velmaroth from a script, without a display, and prints what happens. See docs/playtest.md.");
  app.add_option("SCRIPT", script, "The script to play")->required()->check(CLI::ExistingFile);
  app.add_option_function<std::string>("--size", setSize, "The window in pixels (640x960)")->type_name("WxH");
  app.add_option("--out", options.stage.out, "Receives shots, data/ and album/ (playtest-out beside the program)");
  app.add_option("--assets", options.stage.assets, "The baked assets")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.stage.seed, "Seeds the game's chances and the monkey (1)");
  app.add_option("--ads", ads, "How ad requests are answered (fail)")->check(CLI::IsMember(adModes));
  app.add_option("--permission", permission, "How the album permission is answered (grant)")
      ->check(CLI::IsMember({"grant", "refuse"}));
  app.add_flag("--fast", fast, "Fill no pixels except for shots");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help or the error and returns 0 for --help, which therefore passes.
    return app.exit(error) == 0 ? kPassed : kBadUsage;
  }
  options.ads = adModes.at(ads);
  options.grantsPermission = permission == "grant";
  options.stage.fillsPixels = !fast;
  // Placed beside the program's own assets even when --assets names another directory, because the
  // path is looked up afresh here.
  if (options.stage.out.empty()) options.stage.out = FileUtils::findAssetsOfProgram().replace_filename("playtest-out");
  // Both paths are resolved against the current directory now, so a later change of directory
  // cannot redirect them.
  options.stage.out = absolute(options.stage.out);
  options.stage.assets = absolute(options.stage.assets);
  return play(script, options);
}

}  // namespace
}  // namespace velmaroth::playtest

// Reports whatever standard exception play did not handle, with the program's name in front to set
// it apart from a script's failure.
int main(int argc, char** argv) {
  try {
    return velmaroth::playtest::run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return velmaroth::playtest::kFailed;
  }
}
