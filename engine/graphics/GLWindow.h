// A window with an OpenGL ES 2 context. The process has one, and draws nothing without it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/graphics/GLView.h"

struct SDL_Window;

namespace velmaroth {

class GLWindow final {
 public:
  struct Options {
    std::string title;
    int width = 0;
    int height = 0;
    GLContextAttributes attributes;
    bool offscreen = false;  ///< real GL, but no display
    unsigned flags = 0;      ///< further SDL window flags
  };

  /// Throws `std::runtime_error`, with a line fit to show the player, when there is no display or no GL.
  explicit GLWindow(const Options& options);
  GLWindow(const GLWindow&) = delete;
  GLWindow& operator=(const GLWindow&) = delete;
  ~GLWindow();

  /// Reads "640x960". Gives nothing for any other text, or for a size that no window has.
  static std::optional<Size> parseSize(std::string_view text);

  /// False once the context has gone and taken all its objects with it.
  static bool isOpen();

  SDL_Window* getHandle() const { return _window; }
  Size getPixelSize() const;
  void present();

 private:
  [[noreturn]] void fail(const char* what);
  void close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace velmaroth
