// Finds assets by the names the game gives them, and reads and writes whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmaroth::FileUtils {

void setAssetRoot(const std::filesystem::path& root);
/// The assets that belong to the running program: beside it in a build, under `share/` when it is installed.
std::filesystem::path findAssetsOfProgram();

/// Folders under the asset root that are tried, in this order, before the root itself.
void setSearchPaths(std::vector<std::string> folders);

/// The file that an asset path, or an absolute path, stands for.
std::optional<std::filesystem::path> find(const std::string& path);
/// As `find`, but a missing file is reported.
std::optional<std::filesystem::path> require(const std::string& path);
/// The file's bytes. A missing or unreadable file is reported.
std::optional<std::string> read(const std::string& path);
/// The number of files in an asset folder; 0 when there is no such folder.
int countFiles(const std::string& folder);

/// The folder for working files, ending in a slash; empty when the device has none.
std::string getWritablePath();

enum class Existing { Replace, Keep };

/// Writes the file whole or not at all, making its folder if need be. With `Keep` it fails, with
/// `std::errc::file_exists`, rather than replace a file.
std::error_code write(const std::filesystem::path& file, std::string_view bytes, Existing existing = Existing::Replace);

}  // namespace velmaroth::FileUtils
