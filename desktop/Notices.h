// Messages that the host shows over the game, one at a time, until a tap or the back key closes them.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "desktop/Fingers.h"
#include "engine/scene/Node.h"

namespace velmaroth::desktop {

class Notices final {
 public:
  /// A text that is showing or waiting is not added again.
  void show(const std::string& text);
  /// The one that is shown or is about to be, then those that wait.
  const std::deque<std::string>& getTexts() const { return _texts; }
  /// Null when nothing is shown.
  Node* getOverlay() const { return _overlay; }

  void update(float seconds);
  // Each gives whether a notice took the event, which the game must then not hear.
  bool handleTouch(const TouchEvent& event);
  bool handleBackKey();

 private:
  void close();

  std::deque<std::string> _texts;  ///< the first is the one that is shown
  RefPtr<Node> _overlay;
  float _shownSeconds = 0;
  std::optional<int> _closingFinger;
};

}  // namespace velmaroth::desktop
