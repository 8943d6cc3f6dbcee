/*
 * Makes and encodes sound by running command-line programs that exchange files in the studio's
 * folder. play, synthesise and speak all end in record, where sox turns their source into raw
 * floats for a Clip; encode goes the other way. The working files have fixed names, so operations
 * that share a folder must not run at the same time.
 */
#include "tools/bake/sound/Studio.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "tools/bake/Error.h"
#include "tools/bake/sound/Program.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Cuts the rumble, brightens the vowels, softens the hiss of an s, and rounds off the peaks that would keep a line from
// its level.
constexpr const char* kVoicePolish =
    "gain -6 highpass 120 equalizer 3000 1q 3 treble -6 7000 compand 0.002,0.06 6:-26,-26,0,-14 0 -20 0.004";

// Raw samples have no header, so sox has to be told the rate, the type and the channels on
// whichever side they appear.
std::vector<std::string> rawFormat(int channels) {
  return {"-t", "f32", "-r", std::to_string(Clip::kRate), "-c", std::to_string(channels)};
}

// sox goes by position: each file follows its own options, input before output, and the effects
// come last.
void sox(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> arguments{"sox", "-R", "-D"};  // the same noise every time, and no dither
  for (const auto& part : parts) arguments.insert(arguments.end(), part.begin(), part.end());
  const std::string printed = runProgram(std::move(arguments));
  // sox only warns about clipping and still succeeds, so its messages have to be searched.
  if (printed.find("clipped") != std::string::npos) throw Error("{}", printed);
}

// No shell splits the arguments, so the text is cut at white space here.
std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

/// Given several sentences at once, festival runs them together.
std::vector<std::string> sentencesOf(const std::string& text) {
  std::vector<std::string> sentences;
  // Starts true so that the first word opens a sentence; back() below would otherwise meet an
  // empty list. "Hello there. Go!" gives two sentences, and a blank text none.
  bool ended = true;
  for (const std::string& word : wordsOf(text)) {
    if (ended) {
      sentences.emplace_back();
    }
    sentences.back() += word + ' ';
    ended = word.ends_with('.') || word.ends_with('!') || word.ends_with('?');
  }
  return sentences;
}

}  // namespace

Studio::Studio(Path folder) : _folder(std::move(folder)) {}

Clip Studio::play(const Path& score, int tune, int channels) const {
  // abc2midi plays on through a bar of the wrong length and still reports success.
  const std::string printed =
      runProgram({"abc2midi", std::filesystem::absolute(score), std::to_string(tune), "-o", file("tune.mid")});
  if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos) {
    throw Error("{}", printed);
  }
  runProgram({"fluidsynth", "-niq", "-r", std::to_string(Clip::kRate), "-g", "0.4", "-O", "float", "-F",
              file("tune.wav"), "-o", "synth.reverb.room-size=0.6", kSoundFont, file("tune.mid")});
  // sox mixes the recording to the number of channels asked for.
  return record({file("tune.wav")}, channels, "highpass 45");
}

Clip Studio::synthesise(const std::string& effects) const {
  // With -n there is no input file, so the rate has to be given here and the sound comes from the
  // effects alone.
  return record({"-r", std::to_string(Clip::kRate), "-n"}, 1, effects);
}

std::vector<Clip> Studio::speak(const std::vector<std::string>& lines, const Delivery& delivery) const {
  // Slow speech played fast sounds younger, not just higher, and has none of a pitch shifter's warble.
  const double speedUp = std::exp2(delivery.pitch / 12);
  const auto take = [this](size_t line, size_t sentence) { return file(fmt::format("{}.{}.wav", line, sentence)); };

  std::ostringstream script;
  script << "(voice_cmu_us_slt_arctic_hts)\n"
         << "(set! hts_engine_params (cons '(\"-r\" " << delivery.pace / speedUp << ") hts_engine_params))\n";
  // Numbers the files as the script is written, and later tells how many to collect for each line.
  std::vector<size_t> sentenceCounts(lines.size());
  for (size_t line = 0; line < lines.size(); ++line) {
    for (const std::string& sentence : sentencesOf(lines[line])) {
      // Quoting also escapes quotation marks and backslashes in the text, which would otherwise
      // end or change the Scheme string.
      script << "(utt.save.wave (utt.synth (Utterance Text " << std::quoted(sentence) << ")) "
             << std::quoted(take(line, sentenceCounts[line]++)) << " 'riff)\n";
    }
  }
  writeFile(file("lines.scm"), script.str());
  runProgram({"festival", "--batch", file("lines.scm")});

  // A line without words keeps this empty clip, so that the results still match the lines by
  // index.
  std::vector<Clip> clips(lines.size(), Clip(1));
  for (size_t line = 0; line < lines.size(); ++line) {
    for (size_t sentence = 0; sentence < sentenceCounts[line]; ++sentence) {
      Clip spoken = record({take(line, sentence)}, 1, fmt::format("{} speed {}", kVoicePolish, speedUp));
      // Removes the silence that festival leaves round the sentence, so that the pause alone sets
      // the gap.
      spoken.trimSilence();
      clips[line].append(spoken, sentence == 0 ? 0 : delivery.pause);
    }
  }
  return clips;
}

std::string Studio::encode(const Clip& clip, Encoding encoding) const {
  std::string raw(clip.samples().size() * sizeof(float), '\0');
  std::memcpy(raw.data(), clip.samples().data(), raw.size());
  writeFile(file("master"), raw);
  const char* format = encoding == Encoding::Vorbis ? "-t vorbis -C 5" : "-t wav -e signed -b 16";
  sox({rawFormat(clip.channels()), {file("master")}, wordsOf(format), {file("encoded")}});
  return readFile(file("encoded"));
}

Clip Studio::record(const std::vector<std::string>& source, int channels, const std::string& effects) const {
  // The source's own options come first in it, and the output is always raw floats, as the copy
  // below expects.
  sox({source, rawFormat(channels), {file("take")}, wordsOf(effects)});
  const std::string raw = readFile(file("take"));
  std::vector<float> samples(raw.size() / sizeof(float));
  // Stops here when sox succeeds but gives no samples.
  if (samples.empty()) throw Error("no sound came of: {}", effects);
  std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
  return Clip(channels, std::move(samples));
}

std::string Studio::file(const std::string& name) const {
  return _folder / name;
}

}  // namespace bake
