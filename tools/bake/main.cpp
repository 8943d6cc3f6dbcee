/*
 * Reads the command line, runs the bake, and prints its progress and its report. The exit code is
 * 0 without errors, 2 for bad arguments and 1 for any other failure.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/bake/Bake.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr size_t kJobsPerLogLine = 200;

// A terminal gets one line that is rewritten in place and left blank by the last call, ready for
// the summary. Otherwise a line is printed at every 200th job, so 450 jobs give two.
void showProgress(size_t done, size_t total) {
  if (isatty(STDOUT_FILENO) != 0) {
    fmt::print("\r\033[K{}", done < total ? fmt::format("Baking {}/{}", done, total) : "");
  } else if (done % kJobsPerLogLine == 0) {
    fmt::print("Baking {}/{}\n", done, total);
  }
  // The terminal line has no line break, so it might otherwise stay in the buffer.
  std::fflush(stdout);
}

int run(int argc, char** argv) {
  bake::Options options;
  CLI::App app("Bakes the game's assets from their sources.");
  app.add_option("--art", options.art, "The folder of sources and recipes")->type_name("DIR")->capture_default_str();
  app.add_option("--out", options.out, "The asset folder")->type_name("DIR")->capture_default_str();
  app.add_option("--only", options.only, "Bake just the recipes whose path contains TEXT");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a `ParseError`, but one whose exit code is 0.
    return app.exit(error) == 0 ? 0 : kBadUsage;
  }
  // The running program's own bytes serve as the version, so a changed build alters every
  // fingerprint.
  options.version = bake::digest(bake::readFile("/proc/self/exe"));
  options.progress = showProgress;

  const bake::Report report = bake::bakeAssets(options);
  for (const std::string& error : report.errors) {
    fmt::print(stderr, "error: {}\n", error);
  }
  fmt::print("Assets: {} baked, {} unchanged, {} removed{}\n", report.baked, report.unchanged, report.removed,
             report.errors.empty() ? "" : fmt::format("; errors: {}", report.errors.size()));
  return report.errors.empty() ? 0 : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return kFailed;
  }
}
