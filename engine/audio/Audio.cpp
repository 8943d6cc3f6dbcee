#include "engine/audio/Audio.h"

#include "engine/device/Device.h"
#include "engine/files/FileUtils.h"

namespace velmaroth::Audio {
namespace {

// Far above the small fixed numbers that callers use as ids of their own, so that those never stop a real sound.
SoundId lastId = 1U << 16U;

SoundOutput* output() {
  return Device::current().getSoundOutput();
}

}  // namespace

SoundId playEffect(const std::string& path, Loop loop) {
  if (path.empty() || !output()) return kNoSound;
  const auto file = FileUtils::require(path);
  if (!file) return kNoSound;
  output()->playEffect(++lastId, {path, *file}, loop);
  return lastId;
}

void stopEffect(SoundId id) {
  if (id != kNoSound && output()) output()->stopEffect(id);
}

void stopAllEffects() {
  if (output()) output()->stopAllEffects();
}

void playMusic(const std::string& path) {
  if (!output()) return;
  if (const auto file = FileUtils::require(path)) output()->playMusic({path, *file});
}

void setMusicPaused(bool paused) {
  if (output()) output()->setMusicPaused(paused);
}

}  // namespace velmaroth::Audio
