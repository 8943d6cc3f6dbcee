// Runs the game in a window until the player quits.
#pragma once

#include <SDL_events.h>

#include "desktop/DeliveredPresses.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Window.h"
#include "engine/device/Application.h"

namespace velmaroth::desktop {

class Host final {
 public:
  /// Launches the game. Throws `std::runtime_error`, with a line fit to show the player, when that cannot be done.
  Host(Application& application, const Window::Options& options);
  ~Host();

  void run();

 private:
  Size launch();
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
  void handleWindow(const SDL_WindowEvent& event);
  /// Feels how the button stands and where the pointer is now, for a press that the window system leaves out and for
  /// the end of one that it left out.
  void feelButton();
  void frame(float seconds);

  Application& _application;
  Window _window;
  /// Whether the presses that the window system delivers are seen. Then none need be felt or made up, as the one that
  /// it leaves out is seen. Asked for once the window has connected to the display, so after `_window`.
  const bool _pressesSeen = handOverDeliveredPresses();
  DesktopDevice _device;
  Fingers _fingers;
  bool _inBackground = false;
};

}  // namespace velmaroth::desktop
