/*
 * Feeds bytes to the asset readers by reader name and checks how they take them: real assets whole
 * and cut short, then a folder of saved cases. The first test looks at the answer and the log, the
 * second at memory growth and at getting through without a crash.
 */
#include <sys/resource.h>

#include "engine/files/FileUtils.h"
#include "tests/support/StageTest.h"
#include "tools/fuzz/Readers.h"

namespace velmaroth {
namespace {

namespace fs = std::filesystem;

constexpr long kMostGrowthKb = 100L * 1024;

// The peak never falls, so a difference of two readings shows just what a case added to it. A case
// that needs less than an earlier one did counts as 0.
long peakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class ReadersTest : public StageTest {
 protected:
  ReadersTest() : StageTest({64, 96}, VELMAROTH_ASSETS_DIR) {}

  // Built after the base class, whose stage and scratch folder it takes.
  fuzz::Readers _readers{_stage, _scratch.getPath() / "readers"};
};

TEST_F(ReadersTest, ARealAssetIsAcceptedAndWhenEmptyOrCutIsRefusedInOneLineThatNamesIt) {
  const std::pair<const char*, const char*> samples[] = {{"picture", "ui/dizuo.png"},
                                                         {"picture", "bg/show.jpg"},
                                                         {"layout", "btn.csb"},
                                                         {"skeleton", "animation/makeup/skeleton.json"},
                                                         {"atlas", "animation/makeup/skeleton.atlas"},
                                                         {"armature", "animation/hand_motion/hand_motion.ExportJson"},
                                                         {"particles", "dress.plist"},
                                                         {"colours", "knit/1/color.plist"},
                                                         {"table", "hairspa/hairspa.csv"}};
  for (const auto& [reader, path] : samples) {
    SCOPED_TRACE(path);
    // A file that cannot be read becomes empty bytes, which fail the next expectation.
    const std::string bytes = FileUtils::read(path).value_or("");
    EXPECT_TRUE(_readers.read(reader, bytes));
    // Of 1000 bytes these keep 0, 500 and 900.
    for (const std::size_t kept : {std::size_t{0}, bytes.size() / 2, bytes.size() * 9 / 10}) {
      // Clears the log, so that exactly one line must come from this reading alone.
      device().forgetEvents();
      EXPECT_FALSE(_readers.read(reader, bytes.substr(0, kept))) << kept;
      EXPECT_THAT(device().textsOf("log"), testing::ElementsAre(testing::StartsWith(_readers.getInputPath() + ": ")));
    }
  }
}

// Each case lies in the folder of its reader. Some do their harm only under the sanitizers.
TEST_F(ReadersTest, WhatTheFuzzerOnceFoundDoesNoHarm) {
  for (const fs::path& file : fs::recursive_directory_iterator(VELMAROTH_SOURCE_DIR "/tests/fuzz/cases")) {
    if (is_directory(file)) continue;
    std::cout << file << std::endl;  // the last words before a crash
    const long before = peakKb();
    // The folder's name picks the reader. The result is ignored, since a case may be accepted or
    // refused.
    _readers.read(file.parent_path().filename().string(), FileUtils::read(file).value_or(""));
    EXPECT_LT(peakKb() - before, kMostGrowthKb) << file;
  }
}

}  // namespace
}  // namespace velmaroth
