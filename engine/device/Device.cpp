#include "engine/device/Device.h"

#include <cstdio>

namespace velmaroth {
namespace {

Device* installed = nullptr;

}  // namespace

Device& Device::current() {
  static auto* bare = new Device;  // never destroyed: destructors may log while the process exits
  return installed ? *installed : *bare;
}

void Device::install(Device* device) {
  installed = device;
}

void Device::log(LogPriority /*priority*/, std::string_view text) {
  std::fputs((std::string(text) + '\n').c_str(), stderr);
}

void Device::reportBadAsset(std::string_view path, std::string_view reason) {
  log(LogPriority::Error, format("%s: %s", path, reason));
}

}  // namespace velmaroth
