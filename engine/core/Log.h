// The developer log.
#pragma once

#include <string_view>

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

}  // namespace velmaroth
