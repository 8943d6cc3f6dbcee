// printf-style formatting that knows its arguments' types, so that no pattern can read or write out of bounds.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace velmaroth {

struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
  FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

  std::variant<long long, double, std::string_view> value;
};

/// A pattern that does not suit its arguments is logged and gives an empty text.
std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
  return formatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace velmaroth
