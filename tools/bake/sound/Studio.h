#pragma once

#include <string>
#include <vector>

#include "tools/bake/Files.h"
#include "tools/bake/sound/Clip.h"

namespace bake {

/// How the voice speaks.
struct Delivery {
  double pitch = 0;  ///< semitones above the voice's own
  double pace = 1;   ///< 1 is the voice's own speed
  double pause = 0;  ///< seconds between sentences
};

enum class Encoding { Wav, Vorbis };

/// Records and encodes sound with abc2midi, fluidsynth, festival and sox. Every operation throws on failure.
class Studio final {
 public:
  /// `folder` takes its working files.
  explicit Studio(Path folder);

  /// Plays a tune of an ABC file, until its reverberation has died away.
  [[nodiscard]] Clip play(const Path& score, int tune, int channels) const;

  /// Runs a chain of sox effects that begins with `synth`.
  [[nodiscard]] Clip synthesise(const std::string& effects) const;

  /// Takes many lines at once because festival needs longer to start than to say one.
  [[nodiscard]] std::vector<Clip> speak(const std::vector<std::string>& lines, const Delivery& delivery) const;

  /// Gives the bytes of a sound file.
  [[nodiscard]] std::string encode(const Clip& clip, Encoding encoding) const;

 private:
  [[nodiscard]] Clip record(const std::vector<std::string>& source, int channels, const std::string& effects) const;
  [[nodiscard]] std::string file(const std::string& name) const;

  Path _folder;
};

}  // namespace bake
