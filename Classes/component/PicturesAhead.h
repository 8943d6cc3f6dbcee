// Holds the pictures that the next screen or step will show, decoded in the background while the one before it is
// played, so that it is built within a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace velmaroth {

class PicturesAhead final {
 public:
  /// Each picture that loads is held until `clear`, or until this goes.
  void load(const std::vector<std::string>& paths);
  void clear() { _held->clear(); }

 private:
  // Shared with the loads, which may end after this has gone.
  std::shared_ptr<std::vector<RefPtr<Texture2D>>> _held = std::make_shared<std::vector<RefPtr<Texture2D>>>();
};

}  // namespace velmaroth
