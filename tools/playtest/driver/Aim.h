// Turns a target into the point to touch, waiting and swiping as a player would. Failing that it throws a `Failure`.
#pragma once

#include "tools/playtest/driver/Player.h"
#include "tools/playtest/driver/Target.h"

namespace velmaroth::playtest {

class Aim final {
 public:
  explicit Aim(Player& player) : _player(player) {}

  /// Where a finger goes down: waits until the target is at rest and free to touch, and swipes it into view.
  Vec2 reach(const Target& target);
  /// Where a finger that is down moves to: waits only until the target is shown.
  Vec2 locate(const Target& target);

 private:
  Vec2 approach(const Target& target);
  /// A point of the slot that nothing covers, waiting for one.
  Vec2 takeSlot(const Target& target);
  /// Gives false when the view did not move.
  bool swipe(ScrollView& view, Vec2 wanted);

  Player& _player;
  std::string _lastReached;
  long _lastReachedIn = 0;
  Vec2 _lastPoint;
};

/// Where a swipe by `travel` can start, with room to finish and clear of what lies in the view if that can be.
Vec2 findSwipeStart(const Survey& survey, const ScrollView& view, Vec2 travel);

}  // namespace velmaroth::playtest
