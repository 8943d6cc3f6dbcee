#pragma once

#include "tools/bake/Json.h"

namespace bake {

/// How much text one entry may grow into, so that a slip in a `for` is an error and does not fill the memory.
class Allowance final {
 public:
  void spendOn(const Json& copy) {
    _spent += copy.dump().size() + kBytesPerCopy;
    if (_spent > kMostBytes) {
      throw Error("the entry expands to too much");
    }
  }

 private:
  static constexpr size_t kBytesPerCopy = 32;
  static constexpr size_t kMostBytes = 1'000'000;

  size_t _spent = 0;
};

}  // namespace bake
