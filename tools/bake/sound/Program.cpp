/*
 * Starts a program with its output and errors on one pipe, reads that pipe to the end, then
 * collects the exit status. The order matters: the parent closes its write end before reading, and
 * reads before it waits.
 */
#include "tools/bake/sound/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace bake {
namespace {

std::string readToEnd(int file) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = read(file, buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return text;
}

}  // namespace

std::string runProgram(std::vector<std::string> arguments) {
  // Holds pointers into the strings of arguments, which must stay unchanged until the program has
  // been spawned.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // Close-on-exec, or a program started by another thread would hold the pipe open.
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const auto [readEnd, writeEnd] = ends;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The duplicates do not inherit close-on-exec, so the child keeps these two while the pipe's own
  // descriptors close.
  posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end, the read below would never reach the end of the pipe.
  close(writeEnd);
  // Waiting first could hang: a child that fills the pipe stops until somebody reads.
  std::string printed = readToEnd(readEnd);
  close(readEnd);

  // Checked only now so that both ends are closed either way. With an error there is no child to
  // wait for.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments.front());
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(arguments.front() + ": " + printed);
  return printed;
}

}  // namespace bake
