/*
 * Reads armatures from JSON files and registers them by path as shared, constant data. Names in
 * the file become indices while reading, so a bad reference is refused here and not met while
 * playing. Lookups by name go through the registered files.
 */
#include "engine/animation/ArmatureData.h"

#include <algorithm>

#include "engine/animation/ClipReader.h"

namespace velmaroth {
namespace {

constexpr std::size_t kMostBones = 256;

ArmatureData readArmature(const json::Value& object) {
  ArmatureData armature{.name = json::text(object, "name")};
  std::vector<std::string> names;
  for (const json::Value& bone : json::list(object, "bones")) {
    const std::string parent = json::text(bone, "parent");
    // The parent is sought only among the bones already read, and the bone's own name is added
    // afterwards. A bone that names itself or a later bone as parent therefore throws, which keeps
    // parents first and rules out cycles.
    armature.bones.push_back({.name = json::text(bone, "name"),
                              .parent = parent.empty() ? std::nullopt : std::optional(indexOfName(names, parent)),
                              .rest = readPose(bone),
                              .display = json::text(bone, "display"),
                              .anchor = json::pair(bone, "anchor", kAnchorMiddle),
                              .opacity = json::number(bone, "opacity", 1)});
    names.push_back(armature.bones.back().name);
    if (names.size() > kMostBones) throw json::Invalid("too many bones");
  }
  // Read after the bones, so that a track may target any of them.
  armature.clips = readClips(object, names);
  return armature;
}

}  // namespace

ArmatureDataManager& ArmatureDataManager::getInstance() {
  static auto* instance = new ArmatureDataManager;
  return *instance;
}

bool ArmatureDataManager::addArmatureFile(const std::string& path) {
  // A path that is already registered counts as success and is not read again until it has been
  // removed.
  return _files.contains(path) || json::read(path, [&](const json::Value& file) {
           // Filled apart from the register, so that an error in a later armature leaves no
           // half-read file behind.
           std::vector<std::shared_ptr<const ArmatureData>> armatures;
           for (const json::Value& object : json::list(file, "armatures")) {
             armatures.push_back(std::make_shared<ArmatureData>(readArmature(object)));
           }
           if (armatures.empty()) throw json::Invalid("holds no armature");
           _files[path] = std::move(armatures);
         });
}

std::vector<std::string> ArmatureDataManager::getPictures(const std::string& path) {
  std::vector<std::string> pictures;
  json::read(path, [&pictures](const json::Value& file) {
    // Handed over only once the whole file has been read, so a file that breaks off midway gives
    // no pictures. This registers nothing.
    std::vector<std::string> shown;
    for (const json::Value& object : json::list(file, "armatures")) {
      for (const BoneData& bone : readArmature(object).bones) {
        if (!bone.display.empty() && std::ranges::find(shown, bone.display) == shown.end()) {
          shown.push_back(bone.display);
        }
      }
    }
    pictures = std::move(shown);
  });
  return pictures;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::find(std::string_view name) const {
  // The map is ordered by path, so when two files hold the same name, the one whose path sorts
  // first wins.
  for (const auto& [path, armatures] : _files) {
    for (const auto& armature : armatures) {
      if (armature->name == name) return armature;
    }
  }
  return nullptr;
}

}  // namespace velmaroth
