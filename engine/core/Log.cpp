#include "engine/core/Log.h"

#include "engine/device/Device.h"

namespace velmaroth {

void logTagged(LogPriority priority, std::string_view tag, std::string_view text) {
  Device::current().log(priority, tag.empty() ? std::string(text) : format("%s: %s", tag, text));
}

void logAssertion(std::string_view message, const char* file, const char* function, int line) {
  const std::string_view path = file;
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  logTagged(LogPriority::Error, {}, format("Assert failed: %s (%s, %s, line %d)", message, name, function, line));
}

void logBadAsset(std::string_view path, std::string_view reason) {
  Device::current().reportBadAsset(path, reason);
}

}  // namespace velmaroth
