// The game's window on a real display.
#pragma once

#include "engine/graphics/GLWindow.h"

namespace velmaroth::desktop {

class Window final {
 public:
  struct Options {
    std::optional<Size> size;  ///< none for as large as fits the display, in the design's shape
    bool fullscreen = false;
  };

  /// Throws `std::runtime_error`, with a line fit to show the player, when there is no display or no GL.
  Window(const Options& options, const GLContextAttributes& attributes);

  GLView& getView() const { return *_view; }
  bool isMinimised() const;
  /// The world point at these fractions of the window, counted from its top-left corner.
  Vec2 worldAtFractions(Vec2 fractions) const;
  /// The world point under the mouse, whose units are larger than pixels on a dense display.
  Vec2 worldAtPointer(int x, int y) const;
  /// The world point at this point of the display, if the mouse is with this window and the point is inside it.
  std::optional<Vec2> worldAtDisplayPoint(int x, int y) const;

  /// Lets the view follow the window's size.
  void noteSize() { _view->setSurfaceSize(_window.getPixelSize()); }
  void present() { _window.present(); }

 private:
  /// Shows the window as large as the display allows, in its frame, or fills the display.
  void show(const Options& options);
  void setIcon();

  GLWindow _window;
  RefPtr<GLView> _view;
};

}  // namespace velmaroth::desktop
