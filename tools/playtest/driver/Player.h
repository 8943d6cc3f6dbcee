// Launches the game on a stage and plays it: each event takes one frame, and what the game does is traced.
#pragma once

#include <map>

#include "framework/layers/PopDialog.h"
#include "tools/playtest/driver/FrameTimes.h"
#include "tools/playtest/driver/Trace.h"
#include "tools/playtest/stage/Stage.h"

namespace velmaroth::playtest {

class Player final {
 public:
  struct Options {
    Stage::Options stage;
    SteppedDevice::Ads ads = SteppedDevice::Ads::Fail;
    bool grantsPermission = true;
    std::ostream* echo = nullptr;  ///< hears the trace as it is written
    bool keepsEvents = false;      ///< whether the device's record grows for the whole run
    /// Hears the real time that each frame took.
    std::function<void(std::chrono::nanoseconds)> onFrame;
  };

  /// Throws `std::runtime_error` when the game cannot be launched.
  explicit Player(const Options& options);

  const Options& getOptions() const { return _options; }
  SteppedDevice& getDevice() { return _stage.getDevice(); }
  const Trace& getTrace() const { return _trace; }
  const FrameTimes& getFrameTimes() const { return _times; }
  long getFrame() const { return _times.getCount(); }

  /// Once the game has quit only the clock moves.
  void frame();
  void wait(float seconds);

  // Points are in world space. Every event is a `Failure` once the game has quit.
  void down(Vec2 point, int finger = 0) { touch(TouchPhase::Began, point, finger); }
  void move(Vec2 point, int finger = 0) { touch(TouchPhase::Moved, point, finger); }
  void up(int finger = 0) { touch(TouchPhase::Ended, _fingers[finger], finger); }
  void cancel(int finger = 0) { touch(TouchPhase::Cancelled, _fingers[finger], finger); }
  /// Even moves of a finger that is down.
  void slide(Vec2 to, int moves, int finger = 0);
  /// Where each finger that is down is.
  const std::map<int, Vec2>& getFingers() const { return _fingers; }

  void pressBackKey();
  void setInBackground(bool background);
  bool isInBackground() const { return _inBackground; }

 private:
  void touch(TouchPhase phase, Vec2 point, int finger);
  void play(const std::function<void()>& event);
  void hear(SteppedDevice::Event event);
  /// Traces what the game does without telling the device.
  void watch();

  Options _options;
  Trace _trace;
  Stage _stage;
  FrameTimes _times;
  std::map<int, Vec2> _fingers;
  WeakPtr<PopDialog> _dialog;
  bool _inBackground = false;
  bool _hasQuit = false;
};

}  // namespace velmaroth::playtest
