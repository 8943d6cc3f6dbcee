/*
 * Edits interleaved float samples in place. Times in seconds go through samplesIn, which gives
 * whole frames, so that a cut never separates the channels of one moment. normalise measures the
 * clip as it stands, so it belongs after the edits that change its length or peak.
 */
#include "tools/bake/sound/Clip.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "tools/bake/Error.h"

namespace bake {
namespace {

constexpr float kPeakCeiling = 0.44f;  // leaves room for the music and an effect under a voice
constexpr float kSilentPeak = 1e-4f;
constexpr float kSilenceRatio = 0.005f;  // of the peak
constexpr double kBlockSeconds = 0.05;
constexpr double kAudiblePowerRatio = 0.01;  // pauses, 20 dB under the loudest block, do not count as level
constexpr double kEdgeSeconds = 0.005;
constexpr std::size_t kFadedShare = 3;  // the last third

}  // namespace

Clip::Clip(int channels, std::vector<float> samples) : _channels(channels), _samples(std::move(samples)) {}

void Clip::mix(const Clip& other) {
  // Only ever grows the clip, padding it with zeros when the other one is longer.
  _samples.resize(std::max(_samples.size(), other._samples.size()));
  for (std::size_t i = 0; i < other._samples.size(); ++i) _samples[i] += other._samples[i];
}

void Clip::append(const Clip& other, double seconds) {
  // The added zeros are the pause.
  _samples.resize(_samples.size() + samplesIn(seconds));
  _samples.insert(_samples.end(), other._samples.begin(), other._samples.end());
}

void Clip::trimSilence() {
  // The floor is fixed before anything is erased: a peak of 0.4 gives 0.002. A clip of nothing but
  // zeros has no audible sample and ends up empty.
  const auto audible = [floor = peak() * kSilenceRatio](float sample) { return std::abs(sample) > floor; };
  while (!_samples.empty() && std::none_of(_samples.end() - _channels, _samples.end(), audible)) {
    _samples.erase(_samples.end() - _channels, _samples.end());
  }
  const auto silent = std::ranges::find_if(_samples, audible) - _samples.begin();
  // Steps back to the start of the frame. If the first audible sample of a stereo clip is at 7,
  // the cut is at 6.
  _samples.erase(_samples.begin(), _samples.begin() + (silent - silent % _channels));
  fadeOut(std::min(_samples.size(), samplesIn(kEdgeSeconds)));
}

void Clip::endBy(double seconds) {
  if (_samples.size() <= samplesIn(seconds)) return;
  _samples.resize(samplesIn(seconds));
  fadeOut(_samples.size() / kFadedShare);
}

void Clip::foldIntoLoop(double seconds) {
  const std::size_t length = samplesIn(seconds);
  // The remainder lets a long tail wrap round more than once: with a length of 100, sample 250 is
  // added to sample 50. The length must not be 0.
  for (std::size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
}

void Clip::normalise(double decibels) {
  // Also keeps an empty clip away from loudness(), which needs at least one block.
  if (peak() < kSilentPeak) throw Error("the sound is silent");
  const auto wanted = static_cast<float>(std::pow(10.0, decibels / 20) / loudness());
  // The smaller gain wins. For -20 dB and a loudness of 0.05 the wanted gain is 2, but a peak of
  // 0.3 allows only about 1.47.
  const float gain = std::min(wanted, kPeakCeiling / peak());
  for (float& sample : _samples) sample *= gain;
}

std::size_t Clip::samplesIn(double seconds) const {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kRate) * _channels);
}

float Clip::peak() const {
  float highest = 0;
  for (const float sample : _samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

double Clip::loudness() const {
  const std::size_t block = samplesIn(kBlockSeconds);
  // Rounds up, so a part block at the end gets an entry too. It is averaged as if silence filled
  // the rest.
  std::vector<double> powers((_samples.size() + block - 1) / block);
  for (std::size_t i = 0; i < _samples.size(); ++i) powers[i / block] += _samples[i] * _samples[i];
  const double gate = std::ranges::max(powers) * kAudiblePowerRatio;
  // The loudest block always passes its own gate, so the division below never meets an empty list.
  std::erase_if(powers, [gate](double power) { return power < gate; });
  return std::sqrt(std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size() * block));
}

void Clip::fadeOut(std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
  }
}

}  // namespace bake
