// Amplifies sound, but turns it down at once where it would clip, and lets it swell back.
#pragma once

#include <cstdint>
#include <span>

namespace velmaroth::desktop {

class Limiter final {
 public:
  explicit Limiter(float gain) : _fullGain(gain), _gain(gain) {}

  void process(std::span<std::int16_t> samples);

 private:
  float _fullGain;
  float _gain;
};

}  // namespace velmaroth::desktop
