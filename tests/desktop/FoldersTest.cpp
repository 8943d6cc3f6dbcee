/*
 * Tests where the data and pictures folders are looked for, with a scratch folder as HOME and the
 * user's own XDG settings removed so that they cannot change the result. Each test then sets the
 * variables or writes the settings file it needs.
 */
#include <gtest/gtest.h>

#include "desktop/Folders.h"
#include "engine/files/FileUtils.h"
#include "tests/support/ScratchFolder.h"

namespace velmaroth::desktop {
namespace {

class FoldersTest : public testing::Test {
 protected:
  FoldersTest() {
    setenv("HOME", _home.c_str(), 1);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) unsetenv(name);
  }

  ScratchFolder _scratch;
  std::filesystem::path _home = _scratch.getPath();
};

TEST_F(FoldersTest, DataFollowsOnlyAnAbsoluteSetting) {
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(findDataFolder(), _home / ".local/share");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(findDataFolder(), "/data");
}

TEST_F(FoldersTest, PicturesFollowTheUsersOwnFolderNames) {
  EXPECT_EQ(findPicturesFolder(), _home / "Pictures");
  // $HOME is filled in and escaped quotes lose their backslash. In the last case the first line is
  // a comment, the second is relative and the third is empty, so the default remains.
  const std::pair<const char*, std::filesystem::path> cases[] = {
      {"XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n", _home / "Meine Bilder"},
      {R"(XDG_PICTURES_DIR="/media/\"best\"")", R"(/media/"best")"},
      {"# XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"relative\"\nXDG_PICTURES_DIR=", _home / "Pictures"}};
  for (const auto& [settings, folder] : cases) {
    ASSERT_FALSE(FileUtils::write(_home / ".config/user-dirs.dirs", settings));
    EXPECT_EQ(findPicturesFolder(), folder) << settings;
  }
}

TEST_F(FoldersTest, WithoutAHomeThereAreNone) {
  unsetenv("HOME");
  EXPECT_EQ(findDataFolder(), "");
  EXPECT_EQ(findPicturesFolder(), "");
}

}  // namespace
}  // namespace velmaroth::desktop
