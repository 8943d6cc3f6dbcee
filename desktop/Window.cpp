#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/graphics/Image.h"

namespace velmaroth::desktop {
namespace {

constexpr const char* kTitle = "Velmaroth";
constexpr int kTitleBarRoom = 56;
constexpr int kSmallestSide = 64;
constexpr int kSlowestDisplayToWaitFor = 59;  // in hertz

/// Left to itself SDL falls back to drivers that show nothing. SDL_VIDEODRIVER can still ask for one of those.
void connectToDisplay() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(format("there is no display to open a window on (%s)", SDL_GetError()));
  }
  SDL_StopTextInput();
}

Size chooseSize(const Window::Options& options) {
  SDL_Rect area{};
  if (options.fullscreen && SDL_GetDisplayBounds(0, &area) == 0) {
    return {static_cast<float>(area.w), static_cast<float>(area.h)};
  }
  if (options.size) return *options.size;
  constexpr Size kDesign = GLView::kDefaultFrame;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return kDesign;
  return kDesign * std::min(area.w / kDesign.width, (area.h - kTitleBarRoom) / kDesign.height);
}

GLWindow::Options planWindow(const Window::Options& options, const GLContextAttributes& attributes) {
  connectToDisplay();
  const Size size = chooseSize(options);
  const unsigned filling = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  return {.title = kTitle,
          .width = static_cast<int>(std::lround(size.width)),
          .height = static_cast<int>(std::lround(size.height)),
          .attributes = attributes,
          .flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | filling};
}

}  // namespace

Window::Window(const Options& options, const GLContextAttributes& attributes)
    : _window(planWindow(options, attributes)), _view(GLView::create(kTitle, _window.getPixelSize())) {
  SDL_SetWindowMinimumSize(_window.getHandle(), kSmallestSide, kSmallestSide);
  setIcon();
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.getHandle()), &mode);
  SDL_GL_SetSwapInterval(mode.refresh_rate >= kSlowestDisplayToWaitFor ? 1 : 0);
}

void Window::setIcon() {
  const RefPtr<Image> icon = Image::load("content/icon.png");
  if (!icon) return;
  std::vector pixels(icon->getPixels().begin(), icon->getPixels().end());
  const int pitch = icon->getWidth() * static_cast<int>(sizeof(Color4B));
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->getWidth(), icon->getHeight(),
                                         SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32), pitch, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.getHandle(), surface);
  SDL_FreeSurface(surface);
}

bool Window::isMinimised() const {
  return (SDL_GetWindowFlags(_window.getHandle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::worldAtFractions(Vec2 fractions) const {
  return _view->toWorld(_view->getSurfaceSize().at(fractions));
}

Vec2 Window::worldAtPointer(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window.getHandle(), &width, &height);
  return worldAtFractions({(x + 0.5f) / width, (y + 0.5f) / height});
}

std::optional<Vec2> Window::worldAtDisplayPoint(int x, int y) const {
  SDL_Window* handle = _window.getHandle();
  // Another window over this one, or one that holds the mouse while the button is down, takes it from this one.
  if (SDL_GetMouseFocus() != handle) return std::nullopt;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowPosition(handle, &left, &top);
  SDL_GetWindowSize(handle, &width, &height);
  x -= left;
  y -= top;
  if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  return worldAtPointer(x, y);
}

}  // namespace velmaroth::desktop
