/*
 * Wraps a framebuffer so that drawing, clearing and reading back each run between begin() and
 * end() on the shared renderer. Saving first settles the file path, then copies the pixels and
 * turns them into an image, either at once or in a background job.
 */
#include "engine/scene/RenderTexture.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Renderer.h"

namespace velmaroth {
namespace {

constexpr float kLongestSide = 8192;

// The lower bound keeps a side from being cut to 0 by the whole-number cast: 0.5 is refused, while
// 100.7 becomes 100.
bool isUsable(float side) {
  return side >= 1 && side <= kLongestSide;
}

/// Where a picture of that name is written; empty, and reported, when there is no writable folder.
std::string writableFile(const std::string& name) {
  const std::string folder = FileUtils::getWritablePath();
  if (folder.empty()) logLine("cannot write %s: there is no writable folder", name);
  return folder.empty() ? "" : folder + name;
}

}  // namespace

bool RenderTexture::init(Size size, Stencil stencil) {
  if (!isUsable(size.width) || !isUsable(size.height)) return false;
  _framebuffer = std::make_unique<Framebuffer>(static_cast<int>(size.width), static_cast<int>(size.height), stencil);
  clear();
  _sprite = Sprite::createWithTexture(getTexture());
  _sprite->setFlippedY(true);
  addChild(_sprite);
  return true;
}

void RenderTexture::drawNode(Node& node) {
  begin();
  node.drawAlone();
  end();
}

void RenderTexture::begin() {
  Renderer::getInstance().beginTarget(*_framebuffer);
}

void RenderTexture::end() {
  Renderer::getInstance().endTarget();
}

void RenderTexture::clear(Color4F color) {
  begin();
  Renderer::getInstance().clear(color);
  end();
}

RefPtr<Image> RenderTexture::newImage() {
  return copyPixels().toImage();
}

TargetPixels RenderTexture::copyPixels() {
  begin();
  TargetPixels pixels = Renderer::getInstance().copyPixels();
  end();
  return pixels;
}

bool RenderTexture::saveToFile(const std::string& name) {
  const std::string file = writableFile(name);
  return !file.empty() && newImage()->saveToFile(file);
}

BackgroundJob<bool> RenderTexture::saveToFileInBackground(const std::string& name, std::function<void()> ended) {
  std::string file = writableFile(name);
  std::optional<TargetPixels> pixels;
  // Copied before the job exists, because reading back goes through the renderer. Without a path
  // the pixels stay unset, and the job gives false without writing.
  if (!file.empty()) pixels = copyPixels();
  return BackgroundJob<bool>(
      [file = std::move(file), pixels = std::move(pixels)]() mutable {
        return pixels && std::move(*pixels).toImage()->saveToFile(file);
      },
      std::move(ended));
}

}  // namespace velmaroth
