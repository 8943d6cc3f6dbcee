// The description of an armature, and the register of the files that hold them.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/animation/Clip.h"

namespace velmaroth {

struct BoneData {
  std::string name;
  std::optional<std::size_t> parent;
  Pose rest;
  std::string display;  ///< the path of its picture; empty for none
  Vec2 anchor;
  float opacity = 1;
};

struct ArmatureData {
  std::string name;
  std::vector<BoneData> bones;  ///< parents first
  std::vector<Clip> clips;
};

class ArmatureDataManager final {
 public:
  static ArmatureDataManager& getInstance();

  /// Makes the file's armatures known by their names. A missing or broken file is reported and gives false.
  bool addArmatureFile(const std::string& path);
  /// What the file's armatures show, each picture once, for loading them ahead; none for a missing or broken file.
  static std::vector<std::string> getPictures(const std::string& path);
  /// Living armatures keep their data.
  void removeArmatureFile(const std::string& path) { _files.erase(path); }
  /// Null for an unknown name.
  std::shared_ptr<const ArmatureData> find(std::string_view name) const;

 private:
  std::map<std::string, std::vector<std::shared_ptr<const ArmatureData>>> _files;
};

}  // namespace velmaroth
