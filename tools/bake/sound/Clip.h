#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// A sound in memory, as interleaved samples at the mixer's rate, with the edits that finish it.
class Clip final {
 public:
  static constexpr int kRate = 44100;

  explicit Clip(int channels, std::vector<float> samples = {});

  [[nodiscard]] int channels() const { return _channels; }
  [[nodiscard]] const std::vector<float>& samples() const { return _samples; }

  /// Plays `other`, which has as many channels, along with this clip.
  void mix(const Clip& other);

  /// Plays `other`, which has as many channels, after this clip and a pause of `seconds`.
  void append(const Clip& other, double seconds);

  /// Drops the silence at both ends, so that the sound answers a touch at once.
  void trimSilence();

  /// Cuts the clip off after `seconds` at the latest, fading what still rings.
  void endBy(double seconds);

  /// Makes a loop of exactly `seconds`: what rings on past the end is added to the start, where it would be
  /// heard the second time round.
  void foldIntoLoop(double seconds);

  /// Sets the RMS level of the audible stretches to `decibels` of full scale, or as near as the peaks allow.
  /// Throws if the clip is silent.
  void normalise(double decibels);

 private:
  [[nodiscard]] std::size_t samplesIn(double seconds) const;
  [[nodiscard]] float peak() const;
  [[nodiscard]] double loudness() const;
  void fadeOut(std::size_t length);

  int _channels;
  std::vector<float> _samples;
};

}  // namespace bake
