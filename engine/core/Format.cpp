/*
 * Hands typed arguments to fmt's printf formatter, and turns a format error into a logged line and
 * an empty text.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

namespace velmaroth {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  fmt::dynamic_format_arg_store<fmt::printf_context> store;
  for (const FormatArgument& argument : arguments) {
    std::visit([&store](auto value) { store.push_back(value); }, argument.value);
  }
  try {
    return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
  } catch (const fmt::format_error& error) {
    // The faulty pattern goes in as an argument, so its own percent signs are not interpreted.
    logLine("cannot format \"%s\": %s", pattern, error.what());
    return {};
  }
}

}  // namespace velmaroth
