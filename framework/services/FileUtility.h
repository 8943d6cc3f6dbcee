// Asset folders and the folder for working files.
#pragma once

#include <string>

#include "engine/files/FileUtils.h"

namespace velmaroth::FileUtility {

inline int getImgFileCount(const std::string& folder) {
  return FileUtils::countFiles(folder);
}

/// Without a slash at its end.
inline std::string getStoragePath() {
  return std::filesystem::path(FileUtils::getWritablePath()).parent_path();
}

}  // namespace velmaroth::FileUtility
