/*
 * Keeps the sound switch and the wanted music in one shared state, and passes the playing itself
 * to Audio. Switching off pauses the music but ends the effects; switching on resumes through the
 * same path as a new request, so music asked for meanwhile starts then.
 */
#include "framework/services/CMAudioUtil.h"

#include <map>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

namespace velmaroth::CMAudioUtil {
namespace {

struct State {
  bool on = true;
  std::string wantedMusic;
  std::string startedMusic;
  std::map<SoundId, SoundId> startedInPlaceOf;
};

State& state() {
  static auto* instance = new State;
  return *instance;
}

}  // namespace

void playBackGroundMusic(const std::string& path) {
  state().wantedMusic = path;
  resumeBackGroundMusic();
}

void pauseBackGroundMusic() {
  Audio::setMusicPaused(true);
}

void resumeBackGroundMusic() {
  if (!state().on) return;
  // The exchange records the wanted music and gives back what was started before. With "a" started
  // and "b" wanted it plays "b"; the next resume finds "b" on both sides and only lifts the pause.
  if (std::exchange(state().startedMusic, state().wantedMusic) != state().wantedMusic) {
    Audio::playMusic(state().wantedMusic);
  }
  Audio::setMusicPaused(false);
}

SoundId playEffect(const std::string& path, Loop loop) {
  return state().on ? Audio::playEffect(path, loop) : kNoSound;
}

SoundId playEffectWithStop(const std::string& path, Loop loop, SoundId previous) {
  // Keyed by the number the caller passes: if a call with 3 starts effect 8, the next call with 3
  // stops 8 as well.
  SoundId& last = state().startedInPlaceOf[previous];
  stopEffectBySoundId(previous);
  stopEffectBySoundId(last);
  last = playEffect(path, loop);
  return last;
}

SoundId playRandomEffect(const std::vector<std::string>& paths) {
  return paths.empty() ? kNoSound : playEffect(paths[randomBelow(std::ssize(paths))]);
}

void stopEffectBySoundId(SoundId id) {
  Audio::stopEffect(id);
}

void stopAllEffect() {
  Audio::stopAllEffects();
}

void switchAllAudio() {
  state().on = !state().on;
  if (state().on) {
    resumeBackGroundMusic();
  } else {
    pauseBackGroundMusic();
    stopAllEffect();
  }
}

bool getAudioState() {
  return state().on;
}

}  // namespace velmaroth::CMAudioUtil
