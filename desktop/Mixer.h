// The desktop's loudspeaker, on SDL2_mixer. The process has at most one at a time.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "desktop/Limiter.h"
#include "engine/device/SoundOutput.h"

namespace velmaroth::desktop {

class Mixer final : public SoundOutput {
 public:
  static constexpr int kChannels = 32;

  /// Logs and gives null when there is no sound device.
  static std::unique_ptr<Mixer> open();
  ~Mixer() override;

  /// With every channel busy, the oldest effect that does not loop gives way.
  void playEffect(SoundId id, const SoundFile& sound, Loop loop) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void playMusic(const SoundFile& sound) override;
  void setMusicPaused(bool paused) override;

  /// Holds everything where it is, for as long as the game is in the background.
  void setSuspended(bool suspended);

 private:
  template <class T>
  using Cache = std::map<std::filesystem::path, std::unique_ptr<T, void (*)(T*)>>;

  Mixer();
  void pauseOrResumeMusic() const;

  // A broken file is kept as null, so that it is reported once.
  Cache<Mix_Chunk> _effects;
  Cache<Mix_Music> _music;
  std::array<SoundId, kChannels> _playing{};
  Limiter _limiter;  ///< belongs to the sound thread
  bool _musicPaused = false;
  bool _suspended = false;
};

}  // namespace velmaroth::desktop
