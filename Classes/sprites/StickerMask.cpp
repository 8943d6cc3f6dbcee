#include "Classes/sprites/StickerMask.h"

#include <algorithm>

#include "engine/action/Scheduler.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

namespace velmaroth {
namespace {

constexpr const char* kFileName = "testtttt.png";

/// A folder that refuses the new file may refuse to give up the old one too, so the failure is remembered.
bool fileIsStale = false;
/// The file is written in the background, while the step that it is for comes in. Stickers wait for it, so that each
/// finds the file whole, or knows that it could not be written.
std::optional<BackgroundJob<bool>> writing;

/// Takes the write that has ended, if it has not been taken yet, so that what it logged, such as its failure, is told
/// in the frame after it ends, even if no sticker is ever made from it. A later write that is still going on is left
/// to its own end.
void takeEnded() {
  if (writing && writing->isReady()) StickerMask::finishWriting();
}

std::size_t clampedIndex(float value, int count) {
  return static_cast<std::size_t>(std::clamp(value, 0.f, static_cast<float>(count - 1)));
}

}  // namespace

void StickerMask::write(Node* area) {
  logLine("%s", FileUtils::getWritablePath());
  finishWriting();  // the writes share the file and its draft
  RenderTexture* canvas =
      area ? RenderTexture::create(Director::getInstance().getVisibleSize(), Stencil::Yes) : nullptr;
  fileIsStale = !canvas;
  if (!canvas) return;
  canvas->drawNode(*area);
  writing.emplace(canvas->saveToFileInBackground(kFileName, [] { Scheduler::getInstance().post(takeEnded); }));
}

bool StickerMask::finishWriting() {
  if (writing) fileIsStale = !writing->take();
  writing.reset();
  return !fileIsStale;
}

std::optional<StickerMask> StickerMask::read() {
  const std::string path = FileUtils::getWritablePath() + kFileName;
  if (!finishWriting() || !FileUtils::find(path)) return {};
  const RefPtr<Image> image = Image::load(path);
  if (!image) return {};
  return StickerMask(*image);
}

StickerMask::StickerMask(const Image& image) : _width(image.getWidth()), _height(image.getHeight()) {
  _outside.reserve(image.getPixels().size());
  for (const Color4B pixel : image.getPixels()) _outside.push_back(pixel.a == 0 && pixel.g == 0 && pixel.b == 0);
}

bool StickerMask::isOutside(Vec2 worldPoint) const {
  const std::size_t row = clampedIndex(static_cast<float>(_height) - worldPoint.y, _height);
  return _outside[row * static_cast<std::size_t>(_width) + clampedIndex(worldPoint.x, _width)];
}

}  // namespace velmaroth
