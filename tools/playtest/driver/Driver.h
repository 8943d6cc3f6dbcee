// Runs playtest scripts on the game; docs/playtest.md describes them.
#pragma once

#include "tools/playtest/driver/Aim.h"
#include "tools/playtest/driver/Failure.h"
#include "tools/playtest/driver/Monkey.h"
#include "tools/playtest/driver/Words.h"

namespace velmaroth::playtest {

class Driver final {
 public:
  explicit Driver(const Player::Options& options) : _player(options), _monkey(_player, options.stage.seed) {}

  Player& getPlayer() { return _player; }

  // Both stop at the first command that fails, and throw a `Failure` that gives its line and the reason.
  void runFile(const std::filesystem::path& file);
  /// `file` names the text in failures, and what it includes is found beside that.
  void runText(const std::string& text, const std::filesystem::path& file);

 private:
  void runLine(Words& words);

  void wait(Words& words);
  void until(Words& words);
  void expect(Words& words);
  void refute(Words& words);
  void tap(Words& words);
  void down(Words& words);
  void move(Words& words);
  void up(Words& words);
  void cancel(Words& words);
  void drag(Words& words);
  void rub(Words& words);
  void back(Words& words);
  void background(Words& words);
  void foreground(Words& words);
  void shot(Words& words);
  void state(Words& words);
  void monkey(Words& words);
  void settle(Words& words);
  void map(Words& words);
  void include(Words& words);

  Player _player;
  Aim _aim{_player};
  Monkey _monkey;
  Trace::Mark _matched = 0;                   ///< where the last `until` ended
  std::vector<std::filesystem::path> _files;  ///< the running script, after those that include it
};

}  // namespace velmaroth::playtest
