/*
 * Under X this has SDL pass on the raw window events and picks left-button presses out of them;
 * elsewhere it reports that it has none.
 */
#include "desktop/DeliveredPresses.h"

#include <SDL_syswm.h>

#include <string_view>

namespace velmaroth::desktop {

bool handOverDeliveredPresses() {
#if defined(SDL_VIDEO_DRIVER_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  // A build with X support can still run on another video driver, so the one in use decides.
  if (driver == nullptr || std::string_view(driver) != "x11") return false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return true;
#else
  return false;
#endif
}

std::optional<SDL_Point> deliveredLeftPress(const SDL_SysWMEvent& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& delivered = event.msg->msg.x11.event;
  if (delivered.type != ButtonPress || delivered.xbutton.button != Button1) return std::nullopt;
  return SDL_Point{delivered.xbutton.x, delivered.xbutton.y};
#else
  return std::nullopt;
#endif
}

}  // namespace velmaroth::desktop
