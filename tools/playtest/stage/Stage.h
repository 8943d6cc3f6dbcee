// Runs the engine on real GL without a display, one stepped frame at a time.
#pragma once

#include "engine/graphics/GLWindow.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "tools/playtest/stage/SteppedDevice.h"

namespace velmaroth {

/// A process has one stage in its life, since the engine's singletons keep their GL objects.
class Stage final {
 public:
  struct Options {
    Size pixels = GLView::kDefaultFrame;
    std::filesystem::path assets;
    std::filesystem::path out;  ///< receives the working files and the album
    long seed = 1;
    /// When false, frames go through all of drawing but fill no pixels, which is many times faster. Screenshots and
    /// render textures are always drawn in full.
    bool fillsPixels = true;
  };

  /// Throws `std::runtime_error` when there is no GL.
  explicit Stage(const Options& options);
  ~Stage();

  SteppedDevice& getDevice() { return _device; }

  void frame();
  void wait(float seconds);
  /// One event through the engine's real input path, and then one frame. The point is in world space.
  void touch(TouchPhase phase, Vec2 point, int finger = 0);
  void pressBackKey();

 private:
  SteppedDevice _device;
  GLWindow _window;
  bool _fillsPixels;
};

}  // namespace velmaroth
