/*
 * Counts time in whole frames and turns the requests made of the device into recorded events. The
 * one counter that step() advances supplies the wall clock, the event times, the age of effects
 * and the moment an ad answers. Ad answers wait in a queue keyed by due frame, so a listener runs
 * inside a later step(), not inside showAd().
 */
#include "tools/playtest/stage/SteppedDevice.h"

namespace velmaroth {
namespace {

constexpr std::chrono::seconds kStartOfTime{1'700'000'000};
constexpr long kOpenAdFrames = 8L * SteppedDevice::kFramesPerSecond;
constexpr long kLongestEffectFrames = 60L * SteppedDevice::kFramesPerSecond;

}  // namespace

// Each answer leaves the queue before it runs, so a listener may call showAd() again; that new
// answer is due next frame at the earliest.
void SteppedDevice::step() {
  ++_frame;
  while (!_answers.empty() && _answers.begin()->first <= _frame) _answers.extract(_answers.begin()).mapped()();
}

void SteppedDevice::record(std::string kind, std::string text) {
  _events.push_back({getSeconds(), std::move(kind), std::move(text), std::this_thread::get_id() == _mainThread});
  if (onEvent) onEvent(_events.back());
}

std::vector<std::string> SteppedDevice::textsOf(std::string_view kind) const {
  std::vector<std::string> texts;
  for (const Event& event : _events) {
    if (event.kind == kind) texts.push_back(event.text);
  }
  return texts;
}

std::vector<std::string> SteppedDevice::getRunningLoops() const {
  std::vector<std::string> names;
  for (const auto& [id, effect] : _effects) {
    if (effect.loop == Loop::Yes) names.push_back(effect.name);
  }
  return names;
}

Device::WallTime SteppedDevice::now() const {
  // Derived from the total count, so rounding never accumulates: frame 1 gives 16,666
  // microseconds, frame 60 exactly one second.
  return WallTime(kStartOfTime + std::chrono::microseconds(_frame * 1'000'000 / kFramesPerSecond));
}

void SteppedDevice::reportBadAsset(std::string_view path, std::string_view reason) {
  record("missing", std::string(path));
  Device::reportBadAsset(path, reason);
}

void SteppedDevice::composeEmail(const std::string& /*subject*/, const std::string& /*text*/,
                                 const std::filesystem::path& attachment) {
  record("email", attachment.string());
}

void SteppedDevice::showAd(int kind, std::function<void(AdEvent)> listener) {
  record("ad", std::to_string(kind));
  const auto answer = [&](long frames, AdEvent event) {
    _answers.emplace(_frame + frames, [listener, event] { listener(event); });
  };
  if (ads == Ads::Fail) answer(1, AdEvent::LoadFailed);
  // Opened comes at frame +1 and Closed at +481; with Ads::Silent the listener is never called.
  if (ads == Ads::Open) {
    answer(1, AdEvent::Opened);
    answer(1 + kOpenAdFrames, AdEvent::Closed);
  }
}

void SteppedDevice::playEffect(SoundId id, const SoundFile& sound, Loop loop) {
  // One-shots do not report their end, so old ones are dropped here to bound the map; loops stay
  // until stopped.
  std::erase_if(_effects, [this](const auto& entry) {
    return entry.second.loop == Loop::No && _frame - entry.second.startFrame > kLongestEffectFrames;
  });
  _effects[id] = {sound.name, loop, _frame};
  record(loop == Loop::Yes ? "loop" : "sound", sound.name);
}

void SteppedDevice::stopEffect(SoundId id) {
  // An unknown id extracts an empty node and records nothing.
  if (const auto effect = _effects.extract(id)) record("stop", effect.mapped().name);
}

void SteppedDevice::stopAllEffects() {
  // The record does not know how long a sound lasts, so of all the effects only the loops are known to be playing.
  for (const std::string& name : getRunningLoops()) record("stop", name);
  _effects.clear();
}

}  // namespace velmaroth
