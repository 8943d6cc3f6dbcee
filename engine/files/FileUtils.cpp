/*
 * Resolves asset names against a process-wide root and search folders, and reads and writes files
 * whole. The lookups share `findOfType`, so they follow one search order, and the root and folders
 * must be set before a lookup that relies on them. Writing fills a draft beside the target and
 * then renames it, so that a half-written file never bears the target's name.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "engine/device/Device.h"

namespace velmaroth::FileUtils {
namespace {

namespace fs = std::filesystem;

struct Places {
  fs::path root;
  std::vector<std::string> searchPaths;
};

Places& places() {
  static auto* instance = new Places;
  return *instance;
}

std::optional<fs::path> findOfType(const std::string& path, fs::file_type type) {
  const auto matches = [type](const fs::path& candidate) {
    std::error_code error;
    return fs::status(candidate, error).type() == type;
  };
  if (path.empty()) return {};
  for (const std::string& folder : places().searchPaths) {
    // With folders `hd` and `sd`, `a.png` is tried as `hd/a.png`, `sd/a.png` and then `a.png`
    // under the root. An absolute path replaces whatever stands left of the `/` operator, so it
    // comes through unchanged.
    if (fs::path candidate = places().root / folder / path; matches(candidate)) return candidate;
  }
  if (fs::path candidate = places().root / path; matches(candidate)) return candidate;
  return {};
}

std::error_code lastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code writeDirectly(const fs::path& file, std::string_view bytes) {
  // Cleared so that a stale value from an earlier call is not reported; `lastError` gives `EIO`
  // when the stream failed without setting one.
  errno = 0;
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk may show only here; the stream is tested
  // afterwards.
  stream.close();
  return stream ? std::error_code() : lastError();
}

std::error_code moveIntoPlace(const fs::path& from, const fs::path& to, Existing existing) {
  if (existing == Existing::Keep) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Some file systems cannot refuse in one step; there a look beforehand has to do.
    if (errno != EINVAL) return lastError();
    if (access(to.c_str(), F_OK) == 0) return std::make_error_code(std::errc::file_exists);
  }
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

}  // namespace

void setAssetRoot(const fs::path& root) {
  std::error_code error;
  // Made absolute so that a later change of working directory does not move the assets.
  places().root = fs::absolute(root, error);
}

fs::path findAssetsOfProgram() {
  std::error_code error;
  const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path installed = folder.parent_path() / "share" / "velmaroth";
  const fs::path built = folder / "assets";
  // For `/opt/x/bin/game` the choices are `/opt/x/bin/assets` and `/opt/x/share/velmaroth`; the
  // first wins when both or neither exist.
  return !fs::exists(built, error) && fs::exists(installed, error) ? installed : built;
}

void setSearchPaths(std::vector<std::string> folders) {
  places().searchPaths = std::move(folders);
}

std::optional<fs::path> find(const std::string& path) {
  return findOfType(path, fs::file_type::regular);
}

std::optional<fs::path> require(const std::string& path) {
  auto file = find(path);
  if (!file) logBadAsset(path, "not found");
  return file;
}

std::optional<std::string> read(const std::string& path) {
  const auto file = require(path);
  if (!file) return {};
  std::error_code error;
  const auto size = fs::file_size(*file, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream stream(*file, std::ios::binary);
  // An empty file passes, since reading zero bytes succeeds, and gives an empty string rather than
  // nothing.
  if (error || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    logBadAsset(path, "cannot be read");
    return {};
  }
  return bytes;
}

int countFiles(const std::string& folder) {
  const auto found = findOfType(folder, fs::file_type::directory);
  if (!found) return 0;
  int count = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(*found, error)) {
    if (entry.is_regular_file(error)) ++count;
  }
  return count;
}

std::string getWritablePath() {
  const fs::path folder = Device::current().getWritableFolder();
  std::error_code error;
  return folder.empty() ? "" : (fs::absolute(folder, error) / "").string();
}

std::error_code write(const fs::path& file, std::string_view bytes, Existing existing) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;
  // In the target's own folder, so that the rename stays within one file system; the process id
  // keeps two programs' drafts apart. `save.json` in process 41 gives `.save.json.41.draft`.
  const fs::path draft = file.parent_path() / format(".%s.%d.draft", file.filename().string(), getpid());
  error = writeDirectly(draft, bytes);
  if (!error) error = moveIntoPlace(draft, file, existing);
  if (error) std::remove(draft.c_str());
  return error;
}

}  // namespace velmaroth::FileUtils
