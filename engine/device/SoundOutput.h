// A device's loudspeaker: one piece of music and many effects at a time.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Loop.h"

namespace velmaroth {

using SoundId = unsigned int;
inline constexpr SoundId kNoSound = 0;

struct SoundFile {
  std::string name;  ///< as the game asked for it
  std::filesystem::path file;
};

/// A file that cannot be decoded is reported with `logBadAsset` and stays silent.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  virtual void playEffect(SoundId id, const SoundFile& sound, Loop loop) = 0;
  /// Does nothing for an effect that has ended.
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;

  /// Loops, in place of the music that was playing.
  virtual void playMusic(const SoundFile& sound) = 0;
  virtual void setMusicPaused(bool paused) = 0;
};

}  // namespace velmaroth
