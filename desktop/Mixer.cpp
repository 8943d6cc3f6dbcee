#include "desktop/Mixer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace velmaroth::desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
/// Sounds are mixed this many times too soft, so that their sum has room; the limiter makes up for it.
constexpr int kHeadroom = 4;
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

enum Group { kOnce = 1, kLooping = 2 };

/// An effect is decoded whole, so its stream is closed here: the mixer leaves it open when a cut file fails.
Mix_Chunk* decodeEffect(SDL_RWops* stream, int /*freeStream*/) {
  Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, SDL_FALSE);
  SDL_RWclose(stream);
  return chunk;
}

/// Reads through a stream, so that the decoder is chosen by the content and not by the name.
template <class T>
T* fetch(auto& cache, const SoundFile& sound, T* (*decode)(SDL_RWops*, int), void (*free)(T*)) {
  const auto [entry, isNew] = cache.try_emplace(sound.file, nullptr, free);
  if (isNew) {
    if (SDL_RWops* stream = SDL_RWFromFile(sound.file.c_str(), "rb")) entry->second.reset(decode(stream, SDL_TRUE));
    if (!entry->second) logBadAsset(sound.name, SDL_GetError());
  }
  return entry->second.get();
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
    return std::unique_ptr<Mixer>(new Mixer);
  }
  logLine("There is no sound device, so the game is silent (%s)", SDL_GetError());
  return nullptr;
}

Mixer::Mixer() : _limiter(kHeadroom) {
  Mix_AllocateChannels(kChannels);
  Mix_Volume(kAllChannels, MIX_MAX_VOLUME / kHeadroom);
  Mix_VolumeMusic(MIX_MAX_VOLUME / kHeadroom);
  Mix_SetPostMix(
      [](void* limiter, Uint8* bytes, int count) {
        static_cast<Limiter*>(limiter)->process({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
      },
      &_limiter);
}

Mixer::~Mixer() {
  _effects.clear();
  _music.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playEffect(SoundId id, const SoundFile& sound, Loop loop) {
  Mix_Chunk* chunk = fetch(_effects, sound, decodeEffect, Mix_FreeChunk);
  if (!chunk) return;
  const bool isFull = Mix_Playing(kAllChannels) == kChannels;
  const int channel =
      Mix_PlayChannel(isFull ? Mix_GroupOldest(kOnce) : kAnyChannel, chunk, loop == Loop::Yes ? kForever : 0);
  if (channel < 0) return;
  if (_suspended) Mix_Pause(channel);
  Mix_GroupChannel(channel, loop == Loop::Yes ? kLooping : kOnce);
  _playing.at(channel) = id;
}

void Mixer::stopEffect(SoundId id) {
  const auto* channel = std::ranges::find(_playing, id);
  if (channel != _playing.end()) Mix_HaltChannel(static_cast<int>(channel - _playing.begin()));
}

void Mixer::stopAllEffects() {
  Mix_HaltChannel(kAllChannels);
}

void Mixer::playMusic(const SoundFile& sound) {
  Mix_HaltMusic();
  if (Mix_Music* music = fetch(_music, sound, Mix_LoadMUS_RW, Mix_FreeMusic)) Mix_PlayMusic(music, kForever);
  pauseOrResumeMusic();
}

void Mixer::setMusicPaused(bool paused) {
  _musicPaused = paused;
  pauseOrResumeMusic();
}

void Mixer::setSuspended(bool suspended) {
  _suspended = suspended;
  suspended ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
  pauseOrResumeMusic();
}

void Mixer::pauseOrResumeMusic() const {
  _musicPaused || _suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace velmaroth::desktop
