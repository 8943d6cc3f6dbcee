// One value of an XML property list: a text, a number, a flag, an array or a dictionary.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmaroth {

struct PropertyList {
  enum class Kind { Scalar, Array, Dictionary };

  /// The file's root value. A missing or broken file, or a root of another kind, is reported.
  static std::optional<PropertyList> load(const std::string& path, Kind expected);

  /// A dictionary's value; null when it has no such key.
  const PropertyList* find(std::string_view name) const;
  /// A dictionary's value as a number; a flag reads as 0 or 1.
  float number(std::string_view name, float fallback) const;

  Kind kind = Kind::Scalar;
  std::string key;                  ///< under which a dictionary holds this value
  std::string text;                 ///< of a scalar
  std::vector<PropertyList> items;  ///< of an array or a dictionary
};

}  // namespace velmaroth
