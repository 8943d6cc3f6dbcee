// The place that a shared piece was called from, so that an assertion names the operation and not the piece.
#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace velmaroth {

struct Caller {
  /// As a default argument, this is the place of the call.
  static constexpr Caller here(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                               int line = __builtin_LINE()) {
    return {file, function, line};
  }

  void report(std::string_view message) const { logAssertion(message, file, function, line); }

  const char* file;
  const char* function;
  int line;
};

}  // namespace velmaroth
