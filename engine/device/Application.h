// The one object through which a host hands control to the game.
#pragma once

#include <string>

#include "engine/graphics/GLView.h"

namespace velmaroth {

class Application {
 public:
  /// Constructing the application registers it.
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  /// Null until the game library has been loaded.
  static Application* getInstance();

  /// Asked before the GL surface is made.
  virtual GLContextAttributes getGLContextAttributes() const = 0;
  /// Called once, when the renderer is ready.
  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;

  /// Opens a web address, or a page that ships among the assets.
  static void openURL(const std::string& address);
};

/// A static one of these in the game library runs its function when the library is loaded.
struct StartHook {
  explicit StartHook(void (*start)()) { start(); }
};

}  // namespace velmaroth
