// What a command of a script throws when it cannot be carried out.
#pragma once

#include <stdexcept>

#include "engine/core/Format.h"

namespace velmaroth::playtest {

class Failure final : public std::runtime_error {
 public:
  template <class... Arguments>
  explicit Failure(std::string_view pattern, const Arguments&... arguments)
      : std::runtime_error(format(pattern, arguments...)) {}
};

}  // namespace velmaroth::playtest
