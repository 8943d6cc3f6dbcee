// A device whose clock is stepped by hand, and which keeps a record of everything that it is asked.
#pragma once

#include <map>
#include <thread>
#include <vector>

#include "engine/device/Device.h"

namespace velmaroth {

class SteppedDevice final : public Device, private SoundOutput {
 public:
  static constexpr int kFramesPerSecond = 60;

  enum class Ads { Fail, Silent, Open };
  struct Event {
    double seconds;
    std::string kind;
    std::string text;
    bool onMainThread;  ///< the one that made the device; the game's log and requests belong to it
  };

  /// Working files go to `data/` in the folder and photos to `album/`.
  explicit SteppedDevice(std::filesystem::path folder) : _folder(std::move(folder)) {}

  Ads ads = Ads::Fail;
  bool grantsPermission = true;
  /// Hears each event as it is recorded.
  std::function<void(const Event&)> onEvent;

  /// Moves the clock on by one frame, and gives the answers that have come due.
  void step();
  double getSeconds() const { return static_cast<double>(_frame) / kFramesPerSecond; }

  void record(std::string kind, std::string text = {});
  const std::vector<Event>& getEvents() const { return _events; }
  void forgetEvents() { _events.clear(); }
  /// The texts of the recorded events of one kind, in order.
  std::vector<std::string> textsOf(std::string_view kind) const;
  /// The looping effects that have been started and not stopped.
  std::vector<std::string> getRunningLoops() const;
  bool isMusicPaused() const { return _musicPaused; }

  WallTime now() const override;
  void log(LogPriority /*priority*/, std::string_view text) override { record("log", std::string(text)); }
  void reportBadAsset(std::string_view path, std::string_view reason) override;
  std::filesystem::path getWritableFolder() const override { return _folder / "data"; }
  std::filesystem::path getAlbumFolder(const std::string& /*title*/) const override { return _folder / "album"; }
  void announcePhoto(const std::filesystem::path& file) override { record("album", file.string()); }
  SoundOutput* getSoundOutput() override { return this; }
  void showAlert(const std::string& text) override { record("alert", text); }
  void showMoreGames() override { record("more"); }
  void requestRating() override { record("rate"); }
  void composeEmail(const std::string& subject, const std::string& text,
                    const std::filesystem::path& attachment) override;
  void openAddress(const std::string& address) override { record("url", address); }
  void reportScreen(const std::string& name) override { record("screen", name); }
  void requestPermission(int /*mask*/, std::function<void(bool)> answer) override { answer(grantsPermission); }
  void showAd(int kind, std::function<void(AdEvent)> listener) override;

 private:
  struct Effect {
    std::string name;
    Loop loop;
    long startFrame;
  };

  void playEffect(SoundId id, const SoundFile& sound, Loop loop) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void playMusic(const SoundFile& sound) override { record("music", sound.name); }
  void setMusicPaused(bool paused) override { _musicPaused = paused; }

  std::filesystem::path _folder;
  std::thread::id _mainThread = std::this_thread::get_id();
  long _frame = 0;
  std::multimap<long, std::function<void()>> _answers;  ///< by the frame they are due in
  std::map<SoundId, Effect> _effects;
  bool _musicPaused = false;
  std::vector<Event> _events;
};

}  // namespace velmaroth
