#include "desktop/Host.h"

#include <SDL.h>

#include "desktop/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

namespace velmaroth::desktop {
namespace {

/// As the pointer has it now, rather than as the window system last reported it; and where it is on the display.
bool isButtonHeld(int* x = nullptr, int* y = nullptr) {
  return (SDL_GetGlobalMouseState(x, y) & SDL_BUTTON_LMASK) != 0;
}

bool isButtonReportedHeld() {
  return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

/// The window asks for no mouse events made from a touch. Should a system send them all the same, the touch is taken
/// from the screen's own events alone.
bool isLeftButtonOfMouse(const SDL_MouseButtonEvent& button) {
  return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

}  // namespace

Host::Host(Application& application, const Window::Options& options)
    : _application(application), _window(options, application.getGLContextAttributes()), _fingers(launch()) {}

Host::~Host() {
  Director::getInstance().shutDown();
}

/// Gives the size of the screen in points, which the game decides.
Size Host::launch() {
  Director& director = Director::getInstance();
  director.setGLView(&_window.getView());
  seedRandom(_device.now().time_since_epoch().count());
  if (!_application.onLaunch()) throw std::runtime_error("the game did not launch");
  return director.getVisibleSize();
}

void Host::run() {
  const Director& director = Director::getInstance();
  FrameClock clock;
  SDL_Event event;
  while (!director.hasEnded()) {
    if (_inBackground) {
      if (SDL_WaitEvent(&event)) handle(event);
      continue;
    }
    const float seconds = clock.awaitFrame(director.getAnimationInterval());
    // The window system misses a release while the window is hidden, and still takes the button to be held. Where
    // the presses that it delivers are not seen, that is felt before the events are taken, so that a release on its
    // way is among them; and in every frame, as the button may be held on another window as this one comes back.
    const bool releaseMissed = !_pressesSeen && isButtonReportedHeld() && !_fingers.isButtonDown() && !isButtonHeld();
    while (SDL_PollEvent(&event)) handle(event);
    if (_inBackground) continue;
    if (releaseMissed && isButtonReportedHeld()) _fingers.setNextPressUnreported();
    if (_fingers.isButtonToBeFelt()) feelButton();
    frame(seconds);
  }
}

void Host::feelButton() {
  int x = 0;
  int y = 0;
  const bool held = isButtonHeld(&x, &y);
  _fingers.feelButton(held, _window.worldAtDisplayPoint(x, y));
}

void Host::frame(float seconds) {
  Director& director = Director::getInstance();
  Notices& notices = _device.getNotices();
  _device.beginFrame();
  for (const TouchEvent& touch : _fingers.takeFrame()) {
    if (!notices.handleTouch(touch)) director.handleTouch(touch.phase, touch.finger, touch.point);
  }
  notices.update(seconds);
  director.update(seconds);
  _window.noteSize();
  director.draw(notices.getOverlay());
  _window.present();
}

void Host::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Director::getInstance().end();
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
      if (isLeftButtonOfMouse(event.button)) {
        _fingers.pressButton(_window.worldAtPointer(event.button.x, event.button.y));
      }
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return _fingers.movePointer(_window.worldAtPointer(event.motion.x, event.motion.y));
    case SDL_SYSWMEVENT:
      if (const auto press = deliveredLeftPress(event.syswm)) {
        _fingers.deliverPress(_window.worldAtPointer(press->x, press->y));
      }
      return;
    case SDL_MOUSEBUTTONUP:
      if (isLeftButtonOfMouse(event.button)) _fingers.releaseButton();
      return;
    case SDL_FINGERDOWN:
      return handleFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
      return handleFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
      return handleFinger(TouchPhase::Ended, event.tfinger);
    default:
      return;
  }
}

void Host::handleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return;
  const bool pressed = key.state == SDL_PRESSED;
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_LCTRL || code == SDLK_RCTRL) {
    pressed ? _fingers.addSecondFinger() : _fingers.liftSecondFinger();
  } else if (pressed && (code == SDLK_ESCAPE || code == SDLK_AC_BACK)) {
    if (!_device.getNotices().handleBackKey()) Director::getInstance().handleBackKey();
  }
}

void Host::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
  // A touch pad reports fingers too, but it moves the pointer.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  _fingers.touch(phase, finger.fingerId, _window.worldAtFractions({finger.x, finger.y}));
}

void Host::handleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) _window.noteSize();
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) _fingers.cancelAll();
  if (_window.isMinimised() == _inBackground) return;
  _inBackground = !_inBackground;
  _device.setInBackground(_inBackground);
  _fingers.setHidden(_inBackground);
  if (_inBackground) {
    _application.onEnterBackground();
  } else {
    _application.onEnterForeground();
  }
}

}  // namespace velmaroth::desktop
