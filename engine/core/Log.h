// The developer log.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace velmaroth {

enum class LogPriority { Debug, Error };

void logTagged(LogPriority priority, std::string_view tag, std::string_view text);

template <class... Arguments>
void logLine(std::string_view pattern, const Arguments&... arguments) {
  logTagged(LogPriority::Debug, {}, format(pattern, arguments...));
}

/// Reports a broken assumption with the place it was noticed, and goes on.
void logAssertion(std::string_view message, const char* file = __builtin_FILE(),
                  const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

/// Reports an asset that was needed and is missing or broken.
void logBadAsset(std::string_view path, std::string_view reason);

/// Lines logged on one thread, to be logged later on another: the device is the main thread's alone.
class HeldLog final {
 public:
  /// Logs the lines on the calling thread, in their order, and forgets them.
  void logNow();

 private:
  friend void logTagged(LogPriority, std::string_view, std::string_view);
  friend void logBadAsset(std::string_view, std::string_view);

  std::vector<std::function<void()>> _lines;
};

/// While it lives, what the calling thread logs goes to `held` instead of the device.
class LogHold final {
 public:
  explicit LogHold(HeldLog& held);
  ~LogHold();
  LogHold(const LogHold&) = delete;
  LogHold& operator=(const LogHold&) = delete;

 private:
  HeldLog* _outer;
};

}  // namespace velmaroth
