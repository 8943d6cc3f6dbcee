#pragma once

#include "tools/bake/Json.h"

namespace bake {

class Sheets;

/// One thing that a recipe asks for, with its `for` and `make` already worked out.
struct Entry {
  Json fields;
  Path folder;  ///< that its file names are relative to
  Sheets& sheets;

  /// The file that a field names.
  [[nodiscard]] Path file(const std::string& name) const {
    return (folder / field<std::string>(fields, name)).lexically_normal();
  }

  /// The path or paths in `out`.
  [[nodiscard]] std::vector<std::string> outputs() const {
    if (fields.contains("out") && fields.at("out").is_array()) {
      return field<std::vector<std::string>>(fields, "out");
    }
    return {field<std::string>(fields, "out")};
  }
};

}  // namespace bake
