// Proves that rough play has left the game in order. Both throw a `Failure` that says what is stuck.
#pragma once

#include "tools/playtest/driver/Player.h"

namespace velmaroth::playtest {

/// Touches nothing until no effect loops, no loading or fade is under way, and nothing is locked.
void settle(Player& player);

/// Finds the way to the map from wherever the game is, by touches and the back key alone, and settles there.
void returnToMap(Player& player);

}  // namespace velmaroth::playtest
