#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program from the PATH, with no shell in between, and gives what it printed.
/// Throws if it cannot be started or fails.
std::string runProgram(std::vector<std::string> arguments);

}  // namespace bake
