// Runs a shell command, for tests of the programs as a user starts them.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace velmaroth {

struct ShellResult {
  int status = -1;  ///< -1 when the command did not exit by itself
  std::string output;
};

inline ShellResult runInShell(const std::string& command) {
  ShellResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe)) {
    result.output += static_cast<char>(letter);
  }
  if (const int status = pclose(pipe); WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace velmaroth
