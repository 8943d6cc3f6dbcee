/*
 * Starts SDL's video, opens a window and creates its GL context, in that order, and undoes it all
 * in close(). A step that goes wrong ends in fail(), which cleans up and throws. The flag `open`
 * is true only from a complete construction until close(), so that owners of GL objects can tell
 * whether there is still a context to delete them from.
 */
#include "engine/graphics/GLWindow.h"

#include <SDL.h>

#include <charconv>

#include "engine/core/Format.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end. Once it is unloaded, whatever its globals held is reported as leaked.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
#endif

namespace velmaroth {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

bool open = false;

void request(const GLContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // SDL's default of 1 names no version of ES
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

}  // namespace

GLWindow::GLWindow(const Options& options) {
  if (options.offscreen) {
    // The override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SDL would turn Ctrl-C into an event, which nobody reads here
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");
  // SDL reads these when it creates the window and the context, so they must be set before both.
  request(options.attributes);
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_OPENGL | options.flags);
  if (!_window) fail("cannot open a window with OpenGL ES 2");
  _context = SDL_GL_CreateContext(_window);
  if (!_context) fail("cannot start OpenGL ES 2");
  open = true;
}

GLWindow::~GLWindow() {
  close();
}

std::optional<Size> GLWindow::parseSize(std::string_view text) {
  const auto side = [](std::string_view digits) {
    int pixels = 0;
    // Digits must fill the whole part: "640x960x2" fails because the second part stops at its "x".
    // An empty or overflowing number leaves `pixels` at 0, which the lower limit turns away.
    const bool whole = std::from_chars(digits.begin(), digits.end(), pixels).ptr == digits.end();
    return whole && pixels >= kShortestSide && pixels <= kLongestSide ? static_cast<float>(pixels) : 0;
  };
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return {};
  const Size size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

bool GLWindow::isOpen() {
  return open;
}

Size GLWindow::getPixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void GLWindow::present() {
  SDL_GL_SwapWindow(_window);
}

void GLWindow::fail(const char* what) {
  // The error text is taken before close(), whose SDL calls could replace it.
  const std::string line = format("%s (%s)", what, SDL_GetError());
  // A constructor that throws gets no destructor call, so what was opened so far is released here.
  close();
  throw std::runtime_error(line);
}

void GLWindow::close() {
  open = false;
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

}  // namespace velmaroth
