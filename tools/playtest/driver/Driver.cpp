/*
 * Reads a script line by line, looks up the first word in a table of methods and hands the rest of
 * the line to the one it finds. Commands that touch something turn their words into targets, let
 * the Aim find points for them and pass these to the Player, which plays the frames. The text
 * commands search the player's trace from the mark that the last successful `until` left. Nested
 * scripts run through the same path, with a stack of files to resolve names and limit the depth.
 */
#include "tools/playtest/driver/Driver.h"

#include <fstream>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "tools/playtest/driver/Recovery.h"
#include "tools/playtest/driver/Report.h"

namespace velmaroth::playtest {
namespace {

// Counted in frames of the stepped device, so a slow machine does not shorten the wait.
constexpr int kUntilSeconds = 60;
constexpr Vec2 kRubReach{20, 0};
constexpr std::size_t kDeepestInclude = 16;

Target readTarget(Words& words) {
  return Target::parse(words.next("a target"));
}

/// The last word of a line, so that a line with more is refused before it does anything.
std::string_view readLast(Words& words, std::string_view what) {
  const std::string_view word = words.next(what);
  words.expectEnd();
  return word;
}

// Without a further word the finger is 0. Otherwise the finger must be the last word of the line.
int readFinger(Words& words) {
  return words.atEnd() ? 0 : toCount(readLast(words, "a finger"));
}

}  // namespace

void Driver::runFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // On some platforms a directory opens as a stream and reads as empty, so it would pass for a
  // script that does nothing.
  if (!stream || is_directory(file)) throw Failure("cannot read %s", file.string());
  runText({std::istreambuf_iterator(stream), {}}, file);
}

void Driver::runText(const std::string& text, const std::filesystem::path& file) {
  // The outermost script counts too, so sixteen can be open at once and the seventeenth is
  // refused. The test comes before the push, and so has nothing to undo.
  if (_files.size() == kDeepestInclude) throw Failure("scripts include each other without end");
  _files.push_back(file);
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines are counted as well, to keep the number in step with the file.
    ++number;
    try {
      if (Words words(line); !words.atEnd()) runLine(words);
    } catch (const Failure& failure) {
      _files.pop_back();
      throw Failure("%s:%d: %s: %s", file.string(), number, Words(line).rest("a command"), failure.what());
    }
  }
  _files.pop_back();
}

void Driver::runLine(Words& words) {
  // Built at the first command and kept. The keys view string literals, which last as long as the
  // program.
  static const std::map<std::string_view, void (Driver::*)(Words&)> kCommands{{"wait", &Driver::wait},
                                                                              {"until", &Driver::until},
                                                                              {"expect", &Driver::expect},
                                                                              {"refute", &Driver::refute},
                                                                              {"tap", &Driver::tap},
                                                                              {"down", &Driver::down},
                                                                              {"move", &Driver::move},
                                                                              {"up", &Driver::up},
                                                                              {"cancel", &Driver::cancel},
                                                                              {"drag", &Driver::drag},
                                                                              {"rub", &Driver::rub},
                                                                              {"back", &Driver::back},
                                                                              {"background", &Driver::background},
                                                                              {"foreground", &Driver::foreground},
                                                                              {"shot", &Driver::shot},
                                                                              {"state", &Driver::state},
                                                                              {"monkey", &Driver::monkey},
                                                                              {"settle", &Driver::settle},
                                                                              {"map", &Driver::map},
                                                                              {"include", &Driver::include}};
  const auto command = kCommands.find(words.next("a command"));
  if (command == kCommands.end()) throw Failure("there is no such command");
  (this->*command->second)(words);
}

void Driver::wait(Words& words) {
  const float seconds = toNumber(readLast(words, "a number of seconds"));
  if (seconds < 0) throw Failure("time does not run backwards");
  _player.wait(seconds);
}

// Lines that came since the last match count, even if they were written before this command began.
// A failed wait leaves the mark where it was.
void Driver::until(Words& words) {
  const std::string text = words.rest("a text");
  const Trace& trace = _player.getTrace();
  Trace::Mark searched = _matched;
  for (int frames = kUntilSeconds * SteppedDevice::kFramesPerSecond;; --frames) {
    // The first pass searches from the mark, and each later one from where the trace ended at the
    // pass before, so old lines are not read again each frame. The end is taken before the next
    // frame is played, so no line falls between two passes.
    if (const auto match = trace.find(text, std::exchange(searched, trace.getEnd()))) {
      _matched = *match;
      return;
    }
    if (frames == 0) throw Failure("no such line came in %d s", kUntilSeconds);
    _player.frame();
  }
}

// Looks once, without waiting, and leaves the mark alone, so several of these can check the same
// stretch of trace in any order.
void Driver::expect(Words& words) {
  if (!_player.getTrace().find(words.rest("a text"), _matched)) throw Failure("no such line has come");
}

// It speaks for the trace up to now. A line that comes later does not make it fail.
void Driver::refute(Words& words) {
  if (_player.getTrace().find(words.rest("a text"), _matched)) throw Failure("such a line has come");
}

void Driver::tap(Words& words) {
  _player.down(_aim.reach(Target::parse(readLast(words, "a target"))));
  _player.up();
}

// The whole line is read before aiming, since reach() may wait and swipe, and a malformed line
// should not get that far.
void Driver::down(Words& words) {
  const Target target = readTarget(words);
  const int finger = readFinger(words);
  _player.down(_aim.reach(target), finger);
}

// The target may be covered or moving here, for example by what the finger itself is dragging.
void Driver::move(Words& words) {
  const Target target = readTarget(words);
  const int finger = readFinger(words);
  _player.move(_aim.locate(target), finger);
}

void Driver::up(Words& words) {
  _player.up(readFinger(words));
}

void Driver::cancel(Words& words) {
  _player.cancel(readFinger(words));
}

void Driver::drag(Words& words) {
  const Target from = readTarget(words);
  const Target to = readTarget(words);
  const int moves = toCount(readLast(words, "a number of moves"), 1);
  // Both points are settled before the finger goes down, so any waiting for the far end is done
  // with nothing held.
  const Vec2 start = _aim.reach(from);
  const Vec2 end = _aim.locate(to);
  _player.down(start);
  _player.slide(end, moves);
  _player.up();
}

void Driver::rub(Words& words) {
  const Target target = readTarget(words);
  const int moves = toCount(readLast(words, "a number of moves"));
  // Asked before aiming, so that the failure costs no frames.
  if (!_player.getFingers().contains(0)) throw Failure("finger 0 is not down");
  const Vec2 spot = _aim.locate(target);
  // Around a spot at x 100 the finger goes to 120, 80, 120 and so on, one frame for each. It stays
  // down afterwards.
  for (int move = 0; move < moves; ++move) _player.move(move % 2 == 0 ? spot + kRubReach : spot - kRubReach);
}

void Driver::back(Words& words) {
  words.expectEnd();
  _player.pressBackKey();
}

void Driver::background(Words& words) {
  words.expectEnd();
  _player.setInBackground(true);
}

void Driver::foreground(Words& words) {
  words.expectEnd();
  _player.setInBackground(false);
}

void Driver::shot(Words& words) {
  // The rest of the line is the name, so it may contain spaces.
  const auto file = _player.getOptions().stage.out / (words.rest("a name") + ".png");
  const RefPtr<Image> image = Director::getInstance().takeScreenshot();
  image->dropAlpha();
  if (const std::error_code error = FileUtils::write(file, image->encodePng())) {
    throw Failure("cannot write %s: %s", file.string(), error.message());
  }
}

void Driver::state(Words& words) {
  words.expectEnd();
  // Recorded as an event of the device, so it reaches the trace in order with what the game did.
  _player.getDevice().record("state", describeState());
}

// The monkey lives as long as the driver and its generator runs on, so a second `monkey 100` plays
// differently from the first, while the same script and seed draw the same numbers.
void Driver::monkey(Words& words) {
  _monkey.play(toCount(readLast(words, "a number of frames")));
}

void Driver::settle(Words& words) {
  words.expectEnd();
  // The method of the same name hides the free function, hence the qualified call.
  playtest::settle(_player);
}

void Driver::map(Words& words) {
  words.expectEnd();
  returnToMap(_player);
}

void Driver::include(Words& words) {
  // Relative names start from the folder of the script on top of the stack, not from the working
  // directory. An absolute path replaces that folder.
  runFile(_files.back().parent_path() / words.rest("a file"));
}

}  // namespace velmaroth::playtest
