#include "desktop/FrameClock.h"

#include <thread>
#include <utility>

namespace velmaroth::desktop {

float FrameClock::awaitFrame(float interval) {
  const auto step = std::chrono::round<Clock::duration>(std::chrono::duration<float>(interval));
  std::this_thread::sleep_until(_due);
  const Clock::time_point now = Clock::now();
  // Counting from when the frame was due, not from when the sleep ended, keeps small delays from adding up.
  _due = (now - _due > step ? now : _due) + step;
  return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace velmaroth::desktop
