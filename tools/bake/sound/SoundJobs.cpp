/*
 * Makes the jobs for tunes, synthesised sounds and spoken lines. The fields are read when the job
 * is made, while the sound programs run only when it is carried out. Then a Studio produces the
 * clip, Mastering shapes, levels and encodes it, and the bytes go to the outputs.
 */
#include "tools/bake/sound/SoundJobs.h"

#include <optional>

#include "tools/bake/sound/Studio.h"

namespace bake {
namespace {

// An absent field gives no value rather than 0.
std::optional<double> duration(const Json& fields, const std::string& name) {
  if (!fields.contains(name)) {
    return std::nullopt;
  }
  const auto seconds = field<double>(fields, name);
  // Asks for at least one sample, 1/44100 of a second, because foldIntoLoop divides by the loop's
  // length in samples.
  if (seconds * Clip::kRate < 1) {
    throw Error("\"{}\" must be more than 0", name);
  }
  return seconds;
}

/// What turns a recording into an asset.
class Mastering final {
 public:
  explicit Mastering(const Json& fields)
      : _loudness(field<double>(fields, "loudness")),
        _loop(duration(fields, "loop")),
        _longest(duration(fields, "seconds")),
        _isStream(field(fields, "stream", false)) {}

  // A stream is stereo Vorbis and anything else mono WAV, so the clip has to be recorded with this
  // many channels.
  [[nodiscard]] int channels() const { return _isStream ? 2 : 1; }

  /// Gives the bytes of the file.
  [[nodiscard]] std::string finish(Clip clip, const Studio& studio) const {
    // A loop is not trimmed, since that would change the exact length that folding gives it.
    if (_loop) {
      clip.foldIntoLoop(*_loop);
    } else {
      clip.trimSilence();
    }
    if (_longest) {
      clip.endBy(*_longest);
    }
    // Has to follow the edits above: folding can raise the peak, and cutting changes the level.
    clip.normalise(_loudness);
    return studio.encode(clip, _isStream ? Encoding::Vorbis : Encoding::Wav);
  }

 private:
  double _loudness;
  std::optional<double> _loop;
  std::optional<double> _longest;
  bool _isStream;
};

// The working files go beside the first output, so there has to be at least one.
Studio studioBeside(const Paths& files) {
  return Studio(files.front().parent_path());
}

void writeAll(const Paths& files, const std::string& content) {
  for (const Path& file : files) {
    writeFile(file, content);
  }
}

}  // namespace

Jobs scoreJobs(const Entry& entry) {
  allowFields(entry.fields, {"score", "tune", "loudness", "loop", "seconds", "stream", "out"});
  const Path score = entry.file("score");
  const auto make = [score, tune = field(entry.fields, "tune", 1),
                     mastering = Mastering(entry.fields)](const Paths& files) {
    const Studio studio = studioBeside(files);
    writeAll(files, mastering.finish(studio.play(score, tune, mastering.channels()), studio));
  };
  return {{{score}, entry.outputs(), make}};
}

Jobs synthJobs(const Entry& entry) {
  // "stream" is not allowed here, so mastering always expects one channel, as the mix below has.
  allowFields(entry.fields, {"synth", "loudness", "loop", "seconds", "out"});
  const auto make = [layers = field<std::vector<std::string>>(entry.fields, "synth"),
                     mastering = Mastering(entry.fields)](const Paths& files) {
    const Studio studio = studioBeside(files);
    // Starts empty and grows to the length of the longest layer.
    Clip sound(1);
    for (const std::string& layer : layers) {
      sound.mix(studio.synthesise(layer));
    }
    writeAll(files, mastering.finish(std::move(sound), studio));
  };
  return {{{}, entry.outputs(), make}};
}

Jobs voiceJobs(const Entry& entry) {
  // Without "loop" and "seconds", every line is trimmed and never folded or cut short.
  allowFields(entry.fields, {"lines", "pitch", "pace", "pause", "loudness"});
  const Delivery delivery{field(entry.fields, "pitch", 0.0), field(entry.fields, "pace", 1.0),
                          field(entry.fields, "pause", 0.0)};

  std::vector<std::string> lines;
  std::vector<std::string> outputs;
  // Which line each output holds. If the first row has two outputs and the second has one, this is
  // 0, 0, 1.
  std::vector<size_t> lineOfOutput;
  for (const Json& row : listField(entry.fields, "lines")) {
    allowFields(row, {"say", "out"});
    // The row is wrapped as an entry of its own, so that its outputs are read from the row and not
    // from the table.
    for (const std::string& output : Entry{row, entry.folder, entry.sheets}.outputs()) {
      outputs.push_back(output);
      // The row's line is added after this loop, so the present size is already its index.
      lineOfOutput.push_back(lines.size());
    }
    lines.push_back(field<std::string>(row, "say"));
  }

  const auto make = [lines, delivery, lineOfOutput, mastering = Mastering(entry.fields)](const Paths& files) {
    const Studio studio = studioBeside(files);
    std::vector<std::string> spoken;
    // Each line is mastered once, however many files it goes to.
    for (Clip& clip : studio.speak(lines, delivery)) {
      spoken.push_back(mastering.finish(std::move(clip), studio));
    }
    for (size_t index = 0; index < files.size(); ++index) {
      writeFile(files[index], spoken[lineOfOutput[index]]);
    }
  };
  return {{{}, outputs, make}};
}

}  // namespace bake
