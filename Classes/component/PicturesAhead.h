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
  enum class Pace { AllAtOnce, InTurn };

  /// Each picture that loads is held until `clear`, or until this goes.
  void load(const std::vector<std::string>& paths);
  /// The same, a picture at a time, each begun when the one before has come in, so that no frame waits for two. What
  /// is still to come when `clear` is called is not loaded.
  void loadInTurn(std::vector<std::string> paths);
  /// `load` or `loadInTurn`, begun in the next frame, which has less to do than the touch that asks for it; not begun
  /// at all when `clear` is called before.
  void loadFromNextFrame(std::vector<std::string> paths, Pace pace);
  void clear() { _held = std::make_shared<Held>(); }

 private:
  using Held = std::vector<RefPtr<Texture2D>>;

  static void start(const std::weak_ptr<Held>& held, std::vector<std::string> paths, Pace pace);

  // Shared with the loads, which may end after this has gone.
  std::shared_ptr<Held> _held = std::make_shared<Held>();
};

}  // namespace velmaroth
