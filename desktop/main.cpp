// Plays Velmaroth in a window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/Host.h"
#include "engine/files/FileUtils.h"

namespace velmaroth::desktop {
namespace {

// The exit code for a command line that could not be parsed, apart from the `EXIT_FAILURE` of a
// run that failed.
constexpr int kBadUsage = 2;
constexpr const char* kControls = R"(Controls:
  left mouse button    a finger; a touch screen works too
  Ctrl during a drag   a second finger, to turn and size stickers
  Esc                  back)";

int run(int argc, char** argv) {
  Window::Options options;
  // Set before parsing, so that it stays in force when `--assets` is not given.
  std::filesystem::path assets = FileUtils::findAssetsOfProgram();
  const auto setSize = [&options](const std::string& text) {
    options.size = GLWindow::parseSize(text);
    // A validation error is a parse error too, so `--size big` ends in the catch below, with a
    // usage message and exit code 2.
    if (!options.size) throw CLI::ValidationError("--size", text + " is not a window size such as 640x960");
  };

  CLI::App app("Velmaroth, a dress-up game.", "velmaroth");
  app.footer(kControls);
  app.add_option_function<std::string>(
         "--size", setSize, "The window's size, made smaller if the display has no room for it (as large as fits)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  app.add_option("--assets", assets, "The pictures and sounds (those that came with the program)")->type_name("DIR");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives here as an exception. `exit` prints the text and gives 0 for
    // it; its various other codes all become one.
    return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
  }

  // With an error code to fill, a path that cannot be examined counts as no directory instead of
  // throwing.
  if (std::error_code error; !is_directory(assets / "content", error)) {
    throw std::runtime_error(format("the pictures and sounds are not in %s", assets.string()));
  }
  // Made absolute, so that the root does not depend on the working directory later.
  FileUtils::setAssetRoot(absolute(assets));
  Application* application = Application::getInstance();
  if (!application) throw std::runtime_error("the game library holds no game");
  Host(*application, options).run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace velmaroth::desktop

int main(int argc, char** argv) {
  try {
    return velmaroth::desktop::run(argc, argv);
  } catch (const std::exception& error) {
    // What `run` throws ends here as one line for the player.
    std::cerr << "velmaroth: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
