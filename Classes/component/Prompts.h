// The questions that screens put to the player.
#pragma once

#include "framework/layers/CFLayer.h"

namespace velmaroth::Prompts {

// The title keys of the confirmations.
inline constexpr const char* kQuit = "title";
inline constexpr const char* kGoToMap = "title1";
inline constexpr const char* kGoHome = "title2";

/// Asks over the running scene. The dialog grows out of `from`, which may be null; no only closes it.
/// When the dialog does not load, a screen is left without asking.
void confirm(const std::string& title, Node* from, std::function<void()> yes);

// What the back key asks on an activity, on the map, and before the map.
void confirmLeaveToMap(const CFLayer& screen);
void confirmLeaveToHome(const CFLayer& screen);
void confirmQuit(const CFLayer& screen);

void askToRate(Node* parent, Node* from);
/// Asks on every third entry to an activity. For the end of the activity's entering transition.
void askToRateWhenDue(CFLayer& screen);

}  // namespace velmaroth::Prompts
