#include "engine/device/Device.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace velmaroth {
namespace {

/// Keeps its debug lines for the device that follows it. The game logs as soon as its library is loaded, and on a
/// terminal that would come before the program's help, or its one line on why it cannot start.
class BareDevice final : public Device {
 public:
  void log(LogPriority priority, std::string_view text) override {
    if (priority != LogPriority::Debug) return Device::log(priority, text);
    const std::scoped_lock lock(_mutex);
    if (_kept.size() < kMostKept) _kept.emplace_back(text);
  }

  std::vector<std::string> takeKeptLines() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_kept, {});
  }

 private:
  static constexpr std::size_t kMostKept = 64;

  std::mutex _mutex;
  std::vector<std::string> _kept;
};

BareDevice& bare() {
  static auto* device = new BareDevice;  // never destroyed: destructors may log while the process exits
  return *device;
}

Device* installed = nullptr;

}  // namespace

Device& Device::current() {
  return installed ? *installed : bare();
}

void Device::install(Device* device) {
  installed = device;
  if (!device) return;
  for (const std::string& line : bare().takeKeptLines()) device->log(LogPriority::Debug, line);
}

void Device::log(LogPriority /*priority*/, std::string_view text) {
  std::fputs((std::string(text) + '\n').c_str(), stderr);
}

void Device::reportBadAsset(std::string_view path, std::string_view reason) {
  log(LogPriority::Error, format("%s: %s", path, reason));
}

}  // namespace velmaroth
