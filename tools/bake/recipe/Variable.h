#pragma once

#include <optional>

#include "tools/bake/recipe/Allowance.h"

namespace bake {

/// A name of a `for`, bound to one of its values.
class Variable final {
 public:
  Variable(std::string name, Json value, int position, Allowance& allowance);

  /// `pattern` with this variable's placeholders replaced in all its strings, keys included.
  [[nodiscard]] Json fill(const Json& pattern) const;

 private:
  /// What `{placeholder}` stands for; nothing if it belongs to another variable.
  [[nodiscard]] std::optional<Json> lookUp(const std::string& placeholder) const;
  [[nodiscard]] std::string fillText(const std::string& text) const;

  std::string _name;
  Json _value;
  int _position;
  Allowance& _allowance;
};

}  // namespace bake
