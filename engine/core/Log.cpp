/*
 * Sends each line straight to the current device unless the calling thread has a hold; then a
 * closure that logs it again goes into the held log. Since `holding` is per thread, a hold diverts
 * no other thread's lines.
 */
#include "engine/core/Log.h"

#include <utility>

#include "engine/device/Device.h"

namespace velmaroth {
namespace {

thread_local HeldLog* holding = nullptr;

}  // namespace

void logTagged(LogPriority priority, std::string_view tag, std::string_view text) {
  std::string line = tag.empty() ? std::string(text) : format("%s: %s", tag, text);
  if (!holding) return Device::current().log(priority, line);
  // The tag is already in the line, so the replay passes none. The closure owns the text because
  // the caller's views may be gone by then.
  holding->_lines.emplace_back([priority, line = std::move(line)] { logTagged(priority, {}, line); });
}

void logAssertion(std::string_view message, const char* file, const char* function, int line) {
  const std::string_view path = file;
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  logTagged(LogPriority::Error, {}, format("Assert failed: %s (%s, %s, line %d)", message, name, function, line));
}

void logBadAsset(std::string_view path, std::string_view reason) {
  if (!holding) return Device::current().reportBadAsset(path, reason);
  holding->_lines.emplace_back([path = std::string(path), reason = std::string(reason)] { logBadAsset(path, reason); });
}

// Through the functions above, so that a hold on this thread keeps them in turn.
void HeldLog::logNow() {
  // Emptied first, since a replayed line may be appended to this very log.
  for (const auto& line : std::exchange(_lines, {})) line();
}

LogHold::LogHold(HeldLog& held) : _outer(std::exchange(holding, &held)) {}

LogHold::~LogHold() {
  holding = _outer;
}

}  // namespace velmaroth
