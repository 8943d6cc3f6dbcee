// Hands any bytes to one of the project's file readers, and uses what it makes of them as the game would.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "tools/playtest/stage/Stage.h"

namespace bake {
class Sheets;
}

namespace velmaroth::fuzz {

class Readers final {
 public:
  /// The stage must have the real assets. The folder is filled with the input and the files that it may name.
  Readers(Stage& stage, std::filesystem::path folder);
  ~Readers();

  static bool has(std::string_view reader) { return table().contains(reader); }
  /// Whether the reader accepts the bytes.
  bool read(std::string_view reader, std::string_view bytes);
  /// The path under which the readers are given their input.
  std::string getInputPath() const { return _folder / "input"; }

 private:
  static const std::map<std::string_view, bool (Readers::*)()>& table();

  bool readPicture();
  bool readLayout();
  bool readSkeleton();
  bool readAtlas();
  bool readArmature();
  bool readParticles();
  bool readColours();
  bool readTable();
  bool readScript();
  bool readRecipe();

  bool playSkeleton(const std::string& skeletonPath, const std::string& atlasPath);
  /// The input's "name" fields, among which are its animations.
  std::vector<std::string> findNames() const;

  Stage& _stage;
  std::filesystem::path _folder;
  std::string_view _bytes;
  std::unique_ptr<bake::Sheets> _sheets;
};

}  // namespace velmaroth::fuzz
