// Reads the presses that the window system delivers to the window from its own events. It reports a press only while
// it takes the button to be up, so after a release that it missed it leaves out the next press on the window, though
// it delivers it; and it delivers none of a press that the window manager takes.
#pragma once

#include <SDL_events.h>

#include <optional>

namespace velmaroth::desktop {

/// Asks the window system to hand over its own events, and tells whether they show the presses that it delivers. They
/// do under X.
bool handOverDeliveredPresses();

/// Where in the window, as the window system reports points, the event delivered a press of the left button, if it is
/// such a press.
std::optional<SDL_Point> deliveredLeftPress(const SDL_SysWMEvent& event);

}  // namespace velmaroth::desktop
