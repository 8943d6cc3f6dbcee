#include "desktop/Limiter.h"

#include <cmath>

namespace velmaroth::desktop {
namespace {

constexpr float kCeiling = 32000;
constexpr float kRecovery = 1.f / 16384;  // of the lost gain, each sample: about a fifth of a second in stereo

}  // namespace

void Limiter::process(std::span<std::int16_t> samples) {
  for (std::int16_t& sample : samples) {
    _gain += (_fullGain - _gain) * kRecovery;
    const float level = std::abs(static_cast<float>(sample));
    if (level * _gain > kCeiling) _gain = kCeiling / level;
    sample = static_cast<std::int16_t>(static_cast<float>(sample) * _gain);
  }
}

}  // namespace velmaroth::desktop
