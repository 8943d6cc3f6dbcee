// Keeps the frames to their rate, however fast the display is.
#pragma once

#include <chrono>

namespace velmaroth::desktop {

class FrameClock final {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one. Lost frames are not made up for.
  float awaitFrame(float interval);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _last = Clock::now();
  Clock::time_point _due = _last;
};

}  // namespace velmaroth::desktop
