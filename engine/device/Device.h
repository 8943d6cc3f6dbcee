// What the outside world supplies. A host installs its own device before it launches the game.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/device/SoundOutput.h"

namespace velmaroth {

enum class AdEvent { Loaded, LoadFailed, Opened, Closed };

/// The base is a bare device: it has a clock and a log, and nothing to show, play or store.
class Device {
 public:
  using WallTime = std::chrono::system_clock::time_point;

  virtual ~Device() = default;

  static Device& current();
  /// The caller keeps the device alive until it installs another, or null for the bare one.
  static void install(Device* device);

  virtual WallTime now() const { return std::chrono::system_clock::now(); }
  virtual void log(LogPriority priority, std::string_view text);
  virtual void reportBadAsset(std::string_view path, std::string_view reason);

  /// Where working files go; empty when there is no such place.
  virtual std::filesystem::path getWritableFolder() const { return {}; }
  /// Where the photos of this album go; empty when there is no such place.
  virtual std::filesystem::path getAlbumFolder(const std::string& /*title*/) const { return {}; }
  /// Tells the device's media library of a new photo.
  virtual void announcePhoto(const std::filesystem::path& /*file*/) {}

  /// Null when there is no sound device.
  virtual SoundOutput* getSoundOutput() { return nullptr; }

  virtual void showAlert(const std::string& /*text*/) {}
  virtual void showMoreGames() {}
  virtual void requestRating() {}
  virtual void composeEmail(const std::string& /*subject*/, const std::string& /*text*/,
                            const std::filesystem::path& /*attachment*/) {}
  /// Opens a web address or a `file://` address.
  virtual void openAddress(const std::string& /*address*/) {}
  virtual void reportScreen(const std::string& /*name*/) {}

  /// The answer may come at any time and on any thread.
  virtual void requestPermission(int /*mask*/, std::function<void(bool granted)> answer) { answer(false); }
  /// Events come on the main thread, and never inside this call.
  virtual void showAd(int /*kind*/, std::function<void(AdEvent)> /*listener*/) {}
};

}  // namespace velmaroth
