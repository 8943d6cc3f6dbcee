#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>

#include "desktop/WindowFit.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"

namespace velmaroth::desktop {
namespace {

constexpr const char* kTitle = "Velmaroth";
constexpr int kSlowestDisplayToWaitFor = 59;  // in hertz
// A new window is framed and takes a new size at once as a rule. A busy machine is slower, and a window manager that
// frames nothing keeps the window waiting this long.
constexpr Uint64 kSettlingMilliseconds = 500;

/// What the window manager puts around the window: title bar and borders.
struct Frame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  bool isNone() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
};

/// Until the window manager has framed the window, it is given room for a tall title bar.
constexpr Frame kLikelyFrame{.top = 56};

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

/// The part of the display that panels and docks leave to windows.
std::optional<SDL_Rect> findUsableArea(int display) {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
  return area;
}

/// The room for the window itself inside the usable area, once its frame is around it.
Size findRoom(const SDL_Rect& area, const Frame& frame) {
  return {static_cast<float>(area.w - frame.left - frame.right), static_cast<float>(area.h - frame.top - frame.bottom)};
}

Size chooseSize(const Window::Options& options, const std::optional<SDL_Rect>& area, const Frame& frame) {
  if (!area) return options.size.value_or(GLView::kDefaultFrame);
  const Size room = findRoom(*area, frame);
  return options.size ? fitInRoom(*options.size, room) : largestOfShape(GLView::kDefaultFrame, room);
}

int whole(float length) {
  return static_cast<int>(std::lround(length));
}

/// Sets the window's frame in the middle of the usable area.
void centre(SDL_Window* window, Size size, const SDL_Rect& area, const Frame& frame) {
  const Size room = findRoom(area, frame);
  SDL_SetWindowPosition(window, area.x + frame.left + whole(room.width - size.width) / 2,
                        area.y + frame.top + whole(room.height - size.height) / 2);
}

/// Lets the window system's events in until the window is as wanted, or for a while.
template <class Wanted>
void await(Wanted wanted) {
  const Uint64 deadline = SDL_GetTicks64() + kSettlingMilliseconds;
  while (!wanted() && SDL_GetTicks64() <= deadline) {
    SDL_Delay(1);
    SDL_PumpEvents();
  }
}

/// The frame that the window manager has put around the shown window; none when it puts none or none is told.
Frame awaitFrame(SDL_Window* window) {
  Frame frame;
  bool told = false;
  await([&] {
    told = SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
    return !told || !frame.isNone();
  });
  return told ? frame : Frame{};
}

void awaitSize(SDL_Window* window, Size size) {
  await([&] {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return width == whole(size.width) && height == whole(size.height);
  });
}

GLWindow::Options planWindow(const Window::Options& options, const GLContextAttributes& attributes) {
  connectToDisplay();
  const Size size = chooseSize(options, findUsableArea(0), kLikelyFrame);
  return {.title = kTitle,
          .width = whole(size.width),
          .height = whole(size.height),
          .attributes = attributes,
          .flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN};
}

}  // namespace

Window::Window(const Options& options, const GLContextAttributes& attributes)
    : _window(planWindow(options, attributes)) {
  SDL_Window* handle = _window.getHandle();
  SDL_SetWindowMinimumSize(handle, kSmallestSide, kSmallestSide);
  setIcon();
  show(options);
  _view = GLView::create(kTitle, _window.getPixelSize());
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle), &mode);
  SDL_GL_SetSwapInterval(mode.refresh_rate >= kSlowestDisplayToWaitFor ? 1 : 0);
}

void Window::show(const Options& options) {
  SDL_Window* handle = _window.getHandle();
  const std::optional<SDL_Rect> area = findUsableArea(SDL_GetWindowDisplayIndex(handle));
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(handle, &width, &height);
  if (area) centre(handle, {static_cast<float>(width), static_cast<float>(height)}, *area, kLikelyFrame);
  SDL_ShowWindow(handle);
  Frame frame;
  if (area) {
    frame = awaitFrame(handle);
    const Size size = chooseSize(options, area, frame);
    SDL_SetWindowSize(handle, whole(size.width), whole(size.height));
    centre(handle, size, *area, frame);
    awaitSize(handle, size);
    if (options.size && size != *options.size) {
      logLine("%dx%d does not fit the display; the window is %dx%d", whole(options.size->width),
              whole(options.size->height), whole(size.width), whole(size.height));
    }
  }
  if (!options.fullscreen) return;
  SDL_Rect display{};
  const bool knowsDisplay = SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle), &display) == 0;
  const Size filled{static_cast<float>(display.w), static_cast<float>(display.h)};
  if (knowsDisplay && frame.isNone()) {
    // What frames no window may not answer a request to fill the display either, so the window lays itself over it.
    SDL_SetWindowPosition(handle, display.x, display.y);
    SDL_SetWindowSize(handle, display.w, display.h);
    awaitSize(handle, filled);
  }
  // Filled only once it has been framed at a size that fits, the window gets that size back when full screen is left.
  SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (knowsDisplay) awaitSize(handle, filled);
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
