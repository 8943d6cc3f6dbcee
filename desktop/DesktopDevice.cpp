/*
 * Answers the game's requests to its device: some with a notice or a log line, others with a
 * folder, an opener process or a delayed answer. Two lists carry work from one frame to the next:
 * listeners waiting for the answer about an ad, and openers that have not ended. The functions
 * openAddress and showAd fill them and beginFrame works through them, so answers and failures
 * surface when the next frame begins.
 */
#include "desktop/DesktopDevice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "desktop/Folders.h"

namespace velmaroth::desktop {
namespace {

constexpr const char* kNoBrowser = "No browser could be opened.";
constexpr const char* kOpener = "xdg-open";

std::filesystem::path inside(const std::filesystem::path& folder, const char* name) {
  // An empty folder stays empty: joining the name to it would give a relative path, and files
  // would land in the working directory.
  return folder.empty() ? folder : folder / name;
}

/// Starts the desktop's opener from the PATH with the address as its one argument, no shell in between. It gets none
/// of our files and none of the signals that we ignore or block. Gives the error number when it could not be started.
int startOpener(const std::string& address, pid_t& child) {
  // The argument list needs writable characters, hence the local copies, which must outlive the
  // spawn call.
  std::string program = kOpener;
  std::string argument = address;
  char* const argv[] = {program.data(), argument.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Closes descriptors from 3 up, so the opener still shares standard output and error with the
  // game.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigfillset(&signals);
  // Ignored signals and the signal mask both survive an exec, so each has to be reset: all signals
  // to their default action, and the mask to empty.
  posix_spawnattr_setsigdefault(&attributes, &signals);
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // The error comes back as the result, not in errno. A failure after the child exists may instead
  // show as exit status 127, which outcomeOf then logs.
  const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

enum class Outcome { Running, Opened, Failed, Unknown };

/// Looks whether the opener has ended, without waiting for it. What is not a success is logged.
Outcome outcomeOf(pid_t child) {
  int status = 0;
  pid_t ended = 0;
  do {
    ended = waitpid(child, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return Outcome::Running;
  if (ended < 0) {
    logLine("the outcome of %s is unknown: %s", kOpener, std::strerror(errno));
    return Outcome::Unknown;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Outcome::Opened;
  if (WIFEXITED(status)) {
    logLine("%s failed with status %d", kOpener, WEXITSTATUS(status));
  } else {
    logLine("%s was ended by signal %d", kOpener, WTERMSIG(status));
  }
  return Outcome::Failed;
}

}  // namespace

DesktopDevice::DesktopDevice() {
  install(this);
}

DesktopDevice::~DesktopDevice() {
  install(nullptr);
}

void DesktopDevice::beginFrame() {
  // The list is emptied before the calls, so a listener that asks for another ad joins the new
  // list and is answered in the next frame.
  for (const auto& listener : std::exchange(_adListeners, {})) listener(AdEvent::LoadFailed);
  std::erase_if(_openers, [this](pid_t child) {
    const Outcome outcome = outcomeOf(child);
    if (outcome == Outcome::Failed) _notices.show(kNoBrowser);
    // An unknown outcome is dropped as well, but without a notice, as the address may have opened.
    // A child that waitpid has reported must not be asked about again, as its id may be reused.
    return outcome != Outcome::Running;
  });
}

void DesktopDevice::setInBackground(bool background) {
  logLine(background ? "in the background" : "in the foreground");
  if (_mixer) _mixer->setSuspended(background);
}

std::filesystem::path DesktopDevice::getWritableFolder() const {
  return inside(findDataFolder(), "velmaroth");
}

std::filesystem::path DesktopDevice::getAlbumFolder(const std::string& /*title*/) const {
  return inside(findPicturesFolder(), "Velmaroth");
}

void DesktopDevice::showMoreGames() {
  _notices.show("There are no other games to show here.\nHave fun with this one!");
}

void DesktopDevice::requestRating() {
  _notices.show("Thank you!\nThere is no shop here to give stars in.");
}

void DesktopDevice::composeEmail(const std::string& /*subject*/, const std::string& /*text*/,
                                 const std::filesystem::path& /*attachment*/) {
  _notices.show("Mail cannot be sent from here.");
}

void DesktopDevice::openAddress(const std::string& address) {
  logLine("opening %s", address);
  pid_t child = 0;
  if (const int error = startOpener(address, child); error != 0) {
    logLine("cannot start %s: %s", kOpener, std::strerror(error));
    _notices.show(kNoBrowser);
  } else {
    // Kept so that beginFrame collects the exit status; until then an ended child remains as a
    // zombie.
    _openers.push_back(child);
  }
}

void DesktopDevice::showAd(int /*kind*/, std::function<void(AdEvent)> listener) {
  if (listener) _adListeners.push_back(std::move(listener));
}

}  // namespace velmaroth::desktop
