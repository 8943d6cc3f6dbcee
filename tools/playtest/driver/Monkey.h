// Plays at random, but mostly on what can be touched, so that it gets through the game as well as shaking it.
#pragma once

#include <random>

#include "tools/playtest/driver/Player.h"
#include "tools/playtest/driver/Survey.h"

namespace velmaroth::playtest {

class Monkey final {
 public:
  /// It draws from a generator of its own, and so leaves the game's chances alone.
  Monkey(Player& player, long seed) : _player(player), _random(seed) {}

  /// Takes exactly so many frames, and leaves no finger down and the game in the foreground.
  void play(long frames);

 private:
  struct TimeIsUp {};

  void act();
  void answer(PopDialog& dialog);

  // What it does.
  void tap();
  void doubleTap();
  void tapAnywhere();
  void carry();
  void rub();
  void useTool();
  void swipe();
  void useTwoFingers();
  void goBack();
  void leaveForAWhile();
  void idle();

  // What it aims at.
  Vec2 pickTouchable();
  template <class T>
  std::optional<Vec2> pickInView(std::vector<T*> nodes);
  Vec2 pickDestination();
  Vec2 pickIn(const Rect& area);
  int between(int least, int most) { return least + static_cast<int>(_random() % (most - least + 1)); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  template <class T>
  const T& pickOf(const std::vector<T>& choices) {
    return choices[_random() % choices.size()];
  }

  /// The player, for one more frame. Throws `TimeIsUp` when the frames that are left are needed to tidy up.
  Player& hand();
  void down(Vec2 point, int finger = 0);
  void slide(Vec2 from, Vec2 to, int moves, int finger = 0);
  void rubWith(Vec2 from, const Rect& area, int moves);
  void lift(int finger = 0);
  void tapAt(Vec2 point);
  void pause(int frames);

  Player& _player;
  std::mt19937 _random;
  long _lastFrame = 0;
};

}  // namespace velmaroth::playtest
