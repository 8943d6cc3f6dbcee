// Keeps the heroine from talking over herself: it lets one line through, and then stays closed for a while.
#pragma once

#include "Classes/component/VoiceLists.h"
#include "engine/scene/Node.h"

namespace velmaroth {

/// A member of the node that it is given, whose time it keeps.
class VoiceGate final {
 public:
  static constexpr float kUsualSeconds = 4;

  explicit VoiceGate(Node& owner) : _owner(owner) {}

  /// Says one of the lines at random and closes for `seconds`. Does nothing while closed.
  void play(const VoiceList& lines, float seconds = kUsualSeconds);

 private:
  Node& _owner;
  bool _isVoicePlaying = false;
};

}  // namespace velmaroth
