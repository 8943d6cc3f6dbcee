/*
 * Tests the mixer by the samples that would reach the loudspeaker, which SDL writes to a file.
 * Most sounds are WAVs of one constant level, so the level read back tells which of them are
 * playing: 7000 can only be 1000 + 2000 + 4000. The limiter is also tested directly on a few
 * samples.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "desktop/Mixer.h"
#include "engine/files/FileUtils.h"
#include "tests/support/ScratchFolder.h"
#include "tools/playtest/stage/SteppedDevice.h"

namespace velmaroth::desktop {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int kLoud = 20000;

/// SDL's disk driver writes what the loudspeaker would play into a file.
class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    Device::install(&_device);
    // Both variables have to be set before the mixer opens its audio device, as SDL chooses the
    // driver and the file then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _played.c_str(), 1);
    _mixer = Mixer::open();
  }
  ~MixerTest() override { Device::install(nullptr); }

  SoundFile write(const std::string& name, std::string_view bytes) {
    EXPECT_FALSE(FileUtils::write(_scratch.getPath() / name, bytes));
    return {name, _scratch.getPath() / name};
  }

  /// Ten seconds of a mono WAV that stays at one level, so that levels simply add up.
  SoundFile writeLevel(const std::string& name, std::int16_t level) {
    constexpr std::uint32_t kRate = 44100;
    constexpr std::uint32_t kBytes = 10 * kRate * 2;
    const auto bytesOf = [](const auto& values) {
      return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0]));
    };
    using Words = std::vector<std::uint32_t>;
    // The 36 bytes are what follows the size field before the samples. 0x10001 and 0x100002 each
    // hold two 16-bit fields, low half first: format 1 with 1 channel, then 2 bytes a frame with
    // 16 bits a sample.
    return write(name, "RIFF" + bytesOf(Words{kBytes + 36}) + "WAVEfmt " +
                           bytesOf(Words{16, 0x10001, kRate, kRate * 2, 0x100002}) + "data" + bytesOf(Words{kBytes}) +
                           bytesOf(Samples(kBytes / 2, level)));
  }

  /// The level that is played once all that was under way has been heard.
  int listen() {
    // What was written or queued before the call may still have the old level, so the file must
    // first grow by 32768 bytes. The last sample of that stretch is the one returned.
    const auto enough = file_size(_played) + 32768;
    while (file_size(_played) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string bytes = FileUtils::read(_played).value_or("");
    std::int16_t sample = 0;
    std::memcpy(&sample, &bytes.at(enough - sizeof sample), sizeof sample);
    return sample;
  }

  static auto isAbout(int level) { return testing::AllOf(testing::Ge(level - 20), testing::Le(level + 20)); }

  ScratchFolder _scratch;
  std::filesystem::path _played = _scratch.getPath() / "played.raw";
  SteppedDevice _device{_scratch.getPath()};
  // Declared last and so destroyed first, while the scratch folder it writes to still exists.
  std::unique_ptr<Mixer> _mixer;
};

TEST_F(MixerTest, PlaysAtFullVolumeWhateverTheNameAndStopsOnlyWhatIsAsked) {
  _mixer->playMusic(writeLevel("music.mp3", 1000));
  _mixer->playEffect(1, writeLevel("a.m4a", 2000), Loop::Yes);
  _mixer->playEffect(2, writeLevel("b.mp3", 4000), Loop::No);
  EXPECT_THAT(listen(), isAbout(7000));
  _mixer->stopEffect(1);
  // Stopping a number that was never played must change nothing.
  _mixer->stopEffect(99);
  EXPECT_THAT(listen(), isAbout(5000));
  _mixer->stopAllEffects();
  EXPECT_THAT(listen(), isAbout(1000));
}

TEST_F(MixerTest, TheBackgroundIsSilentAndLeavesPausedMusicPaused) {
  _mixer->playMusic(writeLevel("music", 1000));
  _mixer->playEffect(1, writeLevel("a", 2000), Loop::Yes);
  _mixer->setSuspended(true);
  // An effect started in the background is silent but not lost: afterwards 2000 + 4000 are heard,
  // without the music that was paused meanwhile.
  _mixer->playEffect(2, writeLevel("b", 4000), Loop::Yes);
  EXPECT_EQ(listen(), 0);
  _mixer->setMusicPaused(true);
  _mixer->setSuspended(false);
  EXPECT_THAT(listen(), isAbout(6000));
  _mixer->setMusicPaused(false);
  EXPECT_THAT(listen(), isAbout(7000));
}

TEST_F(MixerTest, AFloodOfEffectsTakesNoLoopsChannelAndTheLastIsHeard) {
  _mixer->playEffect(1, writeLevel("loop", 1000), Loop::Yes);
  const SoundFile silence = writeLevel("silence", 0);
  // Each silence lasts ten seconds, so the channels are still taken when the last effect comes. It
  // must displace a silence and not the loop, which gives 1000 + 2000.
  for (SoundId id = 2; id < 3 * Mixer::kChannels; ++id) _mixer->playEffect(id, silence, Loop::No);
  _mixer->playEffect(500, writeLevel("last", 2000), Loop::No);
  EXPECT_THAT(listen(), isAbout(3000));
}

TEST_F(MixerTest, LoudSoundsTogetherDoNotClip) {
  const SoundFile voice = writeLevel("voice", kLoud);
  for (const SoundId id : {1, 2, 3}) _mixer->playEffect(id, voice, Loop::Yes);
  // Three voices add up to 60000, beyond the 32767 that a sample can hold. The result must be
  // louder than one voice yet stay below the limit.
  EXPECT_THAT(listen(), testing::AllOf(testing::Gt(kLoud), testing::Lt(INT16_MAX - 100)));
}

TEST_F(MixerTest, ABrokenFileIsReportedOnce) {
  const SoundFile effect = write("effect.mp3", "not a sound at all");
  const SoundFile music = write("music.mp3", "");
  for (const SoundId id : {1, 2}) {
    _mixer->playEffect(id, effect, Loop::Yes);
    _mixer->playMusic(music);
  }
  EXPECT_THAT(_device.textsOf("missing"), testing::ElementsAre("effect.mp3", "music.mp3"));
  EXPECT_EQ(listen(), 0);
}

TEST_F(MixerTest, ARealSoundThatIsCutShortHoldsNothingUpEvenWhenLooped) {
  int number = 0;
  for (const std::string path : {"bgmsound/Friends.mp3", "guide/dress.wav", "tool/letter/com.m4a"}) {
    const std::string bytes = FileUtils::read(VELMAROTH_ASSETS_DIR "/sound/" + path).value_or("");
    ASSERT_FALSE(bytes.empty()) << path;
    // Inside the header, at the end of a WAV's header, inside the first frame, and later.
    for (const std::size_t kept : {10, 44, 200, 5000}) {
      const SoundFile cut = write(std::to_string(++number), bytes.substr(0, kept));
      _mixer->playEffect(number, cut, Loop::Yes);
      _mixer->playMusic(cut);
      // Returns only once enough new sound has been written, so a mixer held up by the cut file
      // would never get past this line.
      listen();
    }
  }
  _mixer->stopAllEffects();
  _mixer->playMusic(writeLevel("whole", 1000));
  EXPECT_THAT(listen(), isAbout(1000));
}

TEST(LimiterTest, KeepsTheShapeOfALoudWaveAndRecovers) {
  // At four times its size the first sample would be 64000, so the gain has to drop, and by the
  // same factor for its neighbours, or the ratios 1/2 and -1/4 would be lost.
  Limiter limiter(4);
  Samples wave{16000, 8000, -4000};
  limiter.process(wave);
  EXPECT_NEAR(wave[1], wave[0] / 2.0, 10);
  EXPECT_NEAR(wave[2], wave[0] / -4.0, 10);

  Samples quiet(88200, 1000);
  limiter.process(quiet);
  // 1000 * 4 fits, so by the last sample the full gain must be back.
  EXPECT_NEAR(quiet.back(), 4000, 20);
}

}  // namespace
}  // namespace velmaroth::desktop
