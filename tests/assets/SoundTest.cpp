/*
 * Decodes the game's sounds and checks their length, loudness, peaks, starts, ends and loop seams
 * against the limits for their kind. The path of a file below the sound folder decides its kind,
 * and the tests for voices, effects and loops walk that folder, so a new file is checked without
 * being listed. SDL runs with its dummy driver, so no sound card is needed, and the mixer turns
 * each file into 16-bit stereo at one fixed rate, on which the arithmetic relies.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Samples = std::span<const double>;

constexpr int kRate = 44100;

const std::set<std::string> kMusic{"bgmsound/Friends.mp3",      "bgmsound/Happy Pop.mp3",
                                   "bgmsound/Childish.mp3",     "bgmsound/Happy Corporate Pop Rock.mp3",
                                   "bgmsound/Happy Summer.mp3", "bgmsound/upbeat-feeling.mp3"};
const std::set<std::string> kOtherLoops{"bgmsound/Marker.mp3", "bgmsound/Pencil1.mp3", "knitting/knit.mp3"};
const std::set<std::string> kVoiceFolders{"guide",  "icon", "knitting", "love letter",
                                          "makeup", "map",  "model",    "story"};

enum class Kind { Music, Loop, Voice, Effect };

// The order of the checks matters: "knitting/knit.mp3" lies in a voice folder but has to be found
// as a loop first. A name that matches nothing is an effect and must keep to the limits for
// effects.
Kind kindOf(const std::string& name) {
  if (kMusic.contains(name) || name.starts_with("bg/")) return Kind::Music;
  if (kOtherLoops.contains(name) || name.ends_with("_use.mp3")) return Kind::Loop;
  if (kVoiceFolders.contains(name.substr(0, name.find('/'))) || name == "home/title.mp3") return Kind::Voice;
  return Kind::Effect;
}

double seconds(Samples samples) {
  return static_cast<double>(samples.size()) / kRate;
}

// The greatest distance from zero on either side. There must be at least one sample.
double peak(Samples samples) {
  return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// RMS in decibels of full scale.
double level(Samples samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  // The mean of the squares is not rooted, hence 10 and not 20 before the logarithm. A steady 0.1
  // gives 0.01, which is -20 dB.
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// The largest jump between neighbouring samples, or 0 when there are fewer than two.
double steepestStep(Samples samples) {
  double steepest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
  return steepest;
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The final 0 allows no change of format, so the mixer converts to exactly this rate and
    // layout. The sample casts and the count of seconds depend on it.
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    // The mixer uses the audio subsystem, so it is closed first.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static SDL_RWops* open(const std::string& name) { return SDL_RWFromFile((folder() / name).c_str(), "rb"); }

  /// The left channel, as the mixer decodes it.
  static std::vector<double> decode(const std::string& name) {
    // The 1 makes the mixer close the file as well. The result is in the format of the open
    // device, so this needs SetUp to have run.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(open(name), 1);
    if (chunk == nullptr) throw std::runtime_error(name + ": " + Mix_GetError());
    const std::span stereo(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
    std::vector<double> left;
    // Left and right alternate, hence the step of 2. The samples are copied because freeing the
    // chunk also frees its buffer.
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i] / 32768.0);
    Mix_FreeChunk(chunk);
    return left;
  }

  static std::map<std::string, std::vector<double>> decodeAll(Kind kind) {
    std::map<std::string, std::vector<double>> sounds;
    for (const auto& entry : fs::recursive_directory_iterator(folder())) {
      const std::string name = entry.path().lexically_relative(folder());
      if (entry.is_regular_file() && kindOf(name) == kind) sounds[name] = decode(name);
    }
    // Without this, a wrong folder or a changed rule in kindOf would leave the callers' loops with
    // nothing to check, and they would pass.
    EXPECT_FALSE(sounds.empty());
    return sounds;
  }

  /// A click is a step from the last sample to the first that is steeper than those around it.
  static void expectNoClickAtSeam(Samples loop) {
    // 441 samples, or 10 ms, at each end; a loop must be at least that long.
    constexpr std::size_t kNear = kRate / 100;
    constexpr double kInaudibleStep = 0.001;
    // The floor lets a quiet seam pass, where even the neighbouring steps are almost 0.
    const double usual = std::max({steepestStep(loop.first(kNear)), steepestStep(loop.last(kNear)), kInaudibleStep});
    EXPECT_LE(std::abs(loop.front() - loop.back()), usual);
  }

 private:
  static fs::path folder() { return fs::path(VELMAROTH_ASSETS_DIR) / "sound"; }
};

// The three ceilings add up to full scale, so a voice and an effect over the music cannot clip.
constexpr double kMusicPeak = 0.3;
constexpr double kVoicePeak = 0.45;
// Tool loops are held to this ceiling too.
constexpr double kEffectPeak = 0.25;

TEST_F(SoundTest, MusicStreamsAndLoopsWithoutAClickOrAGap) {
  for (const std::string& name : kMusic) {
    SCOPED_TRACE(name);
    Mix_Music* stream = Mix_LoadMUS_RW(open(name), 1);
    ASSERT_NE(stream, nullptr) << Mix_GetError();
    // Only shows that the file opens as a stream; the measurements below need all the samples and
    // decode it in full.
    Mix_FreeMusic(stream);

    const std::vector<double> music = decode(name);
    EXPECT_GE(seconds(music), 30);
    EXPECT_NEAR(level(music), -29, 1.5);
    EXPECT_LE(peak(music), kMusicPeak);
    expectNoClickAtSeam(music);
    // The last tenth of a second may be at most 12 dB below the whole, so at -29 dB it must be
    // above -41. A silent tail would be heard as a gap.
    EXPECT_GT(level(Samples(music).last(kRate / 10)), level(music) - 12) << "the loop is longer than the score";
  }
}

TEST_F(SoundTest, VoicesAreEvenAndStandAboveTheMusic) {
  for (const auto& [name, voice] : decodeAll(Kind::Voice)) {
    SCOPED_TRACE(name);
    // The range is -23.5 to -18.5 dB and music reaches at most -27.5, so even the softest voice is
    // 4 dB above it.
    EXPECT_NEAR(level(voice), -21, 2.5);
    EXPECT_LE(peak(voice), kVoicePeak);
  }
}

TEST_F(SoundTest, VoicesFitTheTimeThatTheScreensGiveThem) {
  EXPECT_NEAR(seconds(decode("story/story.mp3")), 19.5, 1) << "the pen writes for 19.7 s";
  for (const auto& [name, voice] : decodeAll(Kind::Voice)) {
    if (name.starts_with("story/") || name.starts_with("guide/") || name.starts_with("home/")) continue;
    const double allowed = name.starts_with("map/") ? 1.5 : name.starts_with("model/") ? 2.5 : 4.0;
    EXPECT_LT(seconds(voice), allowed) << name;
  }
}

TEST_F(SoundTest, EffectsAreShortSoftAndPrompt) {
  for (const auto& [name, effect] : decodeAll(Kind::Effect)) {
    SCOPED_TRACE(name);
    EXPECT_LT(seconds(effect), 2);
    EXPECT_NEAR(level(effect), -30, 4);
    EXPECT_LE(peak(effect), kEffectPeak);
    // The first 50 ms must reach a tenth of the peak, so the sound answers a touch without a
    // silent lead.
    EXPECT_GT(peak(Samples(effect).first(kRate / 20)), peak(effect) / 10) << "starts late";
    EXPECT_LT(std::abs(effect.back()), 0.001) << "ends with a click";
  }
}

TEST_F(SoundTest, ToolLoopsAreQuietAndHaveNoClick) {
  for (const auto& [name, loop] : decodeAll(Kind::Loop)) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(level(loop), -33, 4);
    EXPECT_LE(peak(loop), kEffectPeak);
    expectNoClickAtSeam(loop);
  }
}

}  // namespace
