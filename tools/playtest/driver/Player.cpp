/*
 * Turns each input into one frame of the game. Touches, keys and changes of state pass through
 * play(), which delivers the event, advances the stage, times both together and counts the frame.
 * What the device reports comes back through hear() into the trace, while watch() looks for
 * dialogs and for the end of the game and has the device record them. The count of timed frames is
 * also the clock that getFrame() gives to the rest of the driver.
 */
#include "tools/playtest/driver/Player.h"

#include "engine/device/Application.h"
#include "tools/playtest/driver/Failure.h"

namespace velmaroth::playtest {

Player::Player(const Options& options) : _options(options), _trace(options.echo), _stage(options.stage) {
  SteppedDevice& device = getDevice();
  device.ads = options.ads;
  device.grantsPermission = options.grantsPermission;
  // Set before the launch, so that what the game reports while starting is traced too.
  device.onEvent = [this](const SteppedDevice::Event& event) { hear(event); };
  Application* application = Application::getInstance();
  if (!application || !application->onLaunch()) throw Failure("the game did not launch");
}

void Player::frame() {
  if (_hasQuit) {
    // This bypasses play(), so no time is added and getFrame() stands still from then on.
    getDevice().step();
  } else {
    play([] {});
  }
}

void Player::wait(float seconds) {
  // Rounded to the nearest frame, so a wait of less than half a frame plays none.
  for (long frames = std::lround(seconds * SteppedDevice::kFramesPerSecond); frames > 0; --frames) frame();
}

void Player::slide(Vec2 to, int moves, int finger) {
  // Copied first, because each move overwrites the finger's place. From x 0 to 100 in 4 moves it
  // visits 25, 50, 75 and 100.
  const Vec2 from = _fingers[finger];
  for (int step = 1; step <= moves; ++step) move(from + (to - from) * static_cast<float>(step) / moves, finger);
}

void Player::pressBackKey() {
  play([] { Director::getInstance().handleBackKey(); });
}

void Player::setInBackground(bool background) {
  _inBackground = background;
  Application& application = *Application::getInstance();
  play([&] { background ? application.onEnterBackground() : application.onEnterForeground(); });
}

void Player::touch(TouchPhase phase, Vec2 point, int finger) {
  // The finger leaves the map before the game hears of it. The point was passed by value, so
  // erasing its entry does not harm it.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    _fingers.erase(finger);
  } else if (phase == TouchPhase::Began || _fingers.contains(finger)) {
    // A move of a finger that is not down still reaches the game, but is not entered as a finger
    // held.
    _fingers[finger] = point;
  }
  play([&] { Director::getInstance().handleTouch(phase, finger, point); });
}

void Player::play(const std::function<void()>& event) {
  if (_hasQuit) throw Failure("the game has quit");
  const auto start = std::chrono::steady_clock::now();
  event();
  // Watching before the stage advances puts a dialog opened by the event ahead of what the frame
  // itself brings.
  watch();
  _stage.frame();
  watch();
  const auto time = std::chrono::steady_clock::now() - start;
  if (_options.onFrame) _options.onFrame(time);
  _times.add(time);
  if (!_options.keepsEvents) getDevice().forgetEvents();
}

// The event is a copy, since watching adds to the record that it lies in.
void Player::hear(SteppedDevice::Event event) {
  // A dialog that opened before this event is traced before it.
  watch();
  _trace.add(event.seconds, event.kind, event.text);
}

void Player::watch() {
  if (PopDialog* open = PopDialog::getOpenDialog(); open && open != _dialog) {
    // Remembered before it is recorded, since recording leads back through hear() to this method.
    // The nested call must find nothing new, or it would never end; the exchange of `_hasQuit`
    // below serves the same purpose.
    _dialog = open;
    getDevice().record("dialog", open->getTitle());
  }
  if (Director::getInstance().hasEnded() && !std::exchange(_hasQuit, true)) getDevice().record("quit");
}

}  // namespace velmaroth::playtest
