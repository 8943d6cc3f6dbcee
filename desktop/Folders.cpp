/*
 * Looks for each folder in the environment first and falls back to a default below HOME, with the
 * user's settings file in between for pictures. An empty path stands for no home and is passed on.
 */
#include "desktop/Folders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace velmaroth::desktop {
namespace {

using Path = std::filesystem::path;

/// The rules count a relative path as no setting.
Path fromEnvironment(const char* name, const Path& otherwise = {}) {
  const char* value = std::getenv(name);
  return value && Path(value).is_absolute() ? value : otherwise;
}

Path inHome(const Path& folder) {
  const Path home = fromEnvironment("HOME");
  return home.empty() ? home : home / folder;
}

/// The file's lines read XDG_PICTURES_DIR="$HOME/Bilder", or give an absolute path.
Path readUserFolder(const std::string& name, Path otherwise) {
  constexpr std::string_view kHome = "$HOME";
  const Path settings = fromEnvironment("XDG_CONFIG_HOME", inHome(".config"));
  if (settings.empty()) return otherwise;
  std::ifstream file(settings / "user-dirs.dirs");
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string key;
    std::string value;
    // Skips comments, other keys and lines without a value; the quotes and backslash escapes are
    // removed in reading. Of several matching lines, the last usable one wins.
    if (!std::getline(words >> std::ws, key, '=') || key != name || !(words >> std::quoted(value))) continue;
    if (value.starts_with(kHome)) {
      // "$HOME/Bilder" leaves "/Bilder", which must be made relative, since joining an absolute
      // path would replace the home folder.
      otherwise = inHome(Path(value.substr(kHome.size())).relative_path());
    } else if (Path(value).is_absolute()) {
      otherwise = value;
    }
  }
  return otherwise;
}

}  // namespace

Path findDataFolder() {
  return fromEnvironment("XDG_DATA_HOME", inHome(".local/share"));
}

Path findPicturesFolder() {
  return fromEnvironment("XDG_PICTURES_DIR", readUserFolder("XDG_PICTURES_DIR", inHome("Pictures")));
}

}  // namespace velmaroth::desktop
