#include "tools/playtest/stage/Stage.h"

#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

constexpr Rect kNowhere{{1e6f, 1e6f}, {}};

GLWindow::Options windowFor(Size pixels) {
  const Application* application = Application::getInstance();
  return {.width = static_cast<int>(pixels.width),
          .height = static_cast<int>(pixels.height),
          .attributes = application ? application->getGLContextAttributes() : GLContextAttributes{},
          .offscreen = true};
}

/// Drawing has effects that the game relies on, such as the corners that slots record, so it cannot be left out.
void drawUnseen(Director& director) {
  Renderer& renderer = Renderer::getInstance();
  renderer.beginWindow(*director.getGLView());
  renderer.narrowClip(kNowhere);
  if (Scene* scene = director.getRunningScene()) scene->drawAlone();
  renderer.endTarget();
}

}  // namespace

Stage::Stage(const Options& options)
    : _device(options.out), _window(windowFor(options.pixels)), _fillsPixels(options.fillsPixels) {
  Device::install(&_device);
  FileUtils::setAssetRoot(options.assets);
  seedRandom(options.seed);
  Director::getInstance().setGLView(GLView::create("stage", options.pixels));
}

Stage::~Stage() {
  _device.onEvent = nullptr;
  Director::getInstance().shutDown();
  Device::install(nullptr);
}

void Stage::frame() {
  Director& director = Director::getInstance();
  TextureCache::getInstance().awaitLoads();
  _device.step();
  if (!director.isAnimating()) return;
  director.update(1.f / SteppedDevice::kFramesPerSecond);
  if (_fillsPixels) {
    director.draw();
  } else {
    drawUnseen(director);
  }
  // Also when nothing is shown: GL would keep every stroke on a canvas queued until something reads it.
  Renderer::finish();
}

void Stage::wait(float seconds) {
  for (long frames = std::lround(seconds * SteppedDevice::kFramesPerSecond); frames > 0; --frames) frame();
}

void Stage::touch(TouchPhase phase, Vec2 point, int finger) {
  Director::getInstance().handleTouch(phase, finger, point);
  frame();
}

void Stage::pressBackKey() {
  Director::getInstance().handleBackKey();
  frame();
}

}  // namespace velmaroth
