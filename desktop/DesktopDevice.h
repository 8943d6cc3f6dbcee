// What a desktop supplies to the game. It never touches the network. It is the current device for as long as it lives.
#pragma once

#include <sys/types.h>

#include <vector>

#include "desktop/Mixer.h"
#include "desktop/Notices.h"
#include "engine/device/Device.h"

namespace velmaroth::desktop {

class DesktopDevice final : public Device {
 public:
  DesktopDevice();
  ~DesktopDevice() override;

  Notices& getNotices() { return _notices; }
  /// Gives the answers that have waited for the next frame, and tells of an address that could not be opened.
  void beginFrame();
  void setInBackground(bool background);

  std::filesystem::path getWritableFolder() const override;
  std::filesystem::path getAlbumFolder(const std::string& title) const override;
  void announcePhoto(const std::filesystem::path& file) override { logLine("photo: %s", file.string()); }
  SoundOutput* getSoundOutput() override { return _mixer.get(); }
  void showAlert(const std::string& text) override { _notices.show(text); }
  void showMoreGames() override;
  void requestRating() override;
  void composeEmail(const std::string& subject, const std::string& text,
                    const std::filesystem::path& attachment) override;
  void openAddress(const std::string& address) override;
  void reportScreen(const std::string& name) override { logLine("screen: %s", name); }
  void requestPermission(int /*mask*/, std::function<void(bool)> answer) override { answer(true); }
  void showAd(int kind, std::function<void(AdEvent)> listener) override;

 private:
  std::unique_ptr<Mixer> _mixer = Mixer::open();
  Notices _notices;
  std::vector<std::function<void(AdEvent)>> _adListeners;
  std::vector<pid_t> _openers;  ///< still running: an opener may wait until the browser that it started is closed
};

}  // namespace velmaroth::desktop
