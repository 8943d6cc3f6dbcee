// Plays sounds by their asset paths on the device's output, or not at all when there is none.
#pragma once

#include <string>

#include "engine/device/SoundOutput.h"

namespace velmaroth::Audio {

/// Gives `kNoSound` when nothing plays. An empty path is no error.
SoundId playEffect(const std::string& path, Loop loop = Loop::No);
void stopEffect(SoundId id);
void stopAllEffects();

void playMusic(const std::string& path);
void setMusicPaused(bool paused);

}  // namespace velmaroth::Audio
