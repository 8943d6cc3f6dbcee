// An armature that waits out of sight over a step. Its file stays registered for as long as this object lives.
#pragma once

#include "engine/animation/Armature.h"

namespace velmaroth {

class HiddenArmature {
 public:
  HiddenArmature(Node& step, std::string file, const std::string& name, Vec2 designPoint);
  HiddenArmature(const HiddenArmature&) = delete;
  HiddenArmature& operator=(const HiddenArmature&) = delete;
  ~HiddenArmature();

  /// Null when the file did not load.
  Armature* get() const { return _armature; }

 private:
  std::string _file;
  RefPtr<Armature> _armature;
};

}  // namespace velmaroth
