/*
 * Tests and closes the gate in one step with std::exchange, and a timed action on the owner opens
 * it again.
 */
#include "Classes/component/VoiceGate.h"

#include "engine/action/Actions.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {

void VoiceGate::play(const VoiceList& lines, float seconds) {
  if (std::exchange(_isVoicePlaying, true)) return;
  CMAudioUtil::playRandomEffect(lines);
  _owner.runAction(after(seconds, [this] { _isVoicePlaying = false; }));
}

}  // namespace velmaroth
