#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing. Failures are thrown as `Error`.
namespace bake {

using Path = std::filesystem::path;
using Paths = std::vector<Path>;

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view content);

/// A short text that changes when `content` does.
std::string digest(std::string_view content);

}  // namespace bake
