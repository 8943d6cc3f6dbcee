// Music, effects and voices behind the player's one sound switch.
#pragma once

#include <string>
#include <vector>

#include "engine/device/SoundOutput.h"

namespace velmaroth::CMAudioUtil {

/// Music that is playing already carries on. While the sound is off it is remembered for later.
void playBackGroundMusic(const std::string& path);
void pauseBackGroundMusic();
void resumeBackGroundMusic();

/// Gives `kNoSound` while the sound is off.
SoundId playEffect(const std::string& path, Loop loop = Loop::No);
/// First stops the effect of id `previous`, and the one that was last started here with that same number.
SoundId playEffectWithStop(const std::string& path, Loop loop, SoundId previous);
SoundId playRandomEffect(const std::vector<std::string>& paths);
void stopEffectBySoundId(SoundId id);
void stopAllEffect();

void switchAllAudio();
/// True while the sound is on.
bool getAudioState();

}  // namespace velmaroth::CMAudioUtil
