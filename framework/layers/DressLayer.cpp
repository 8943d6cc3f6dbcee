/*
 * Sets up a dressing scene on top of a loaded studio file, and shows pictures on slots, taken from
 * files or from images in memory.
 */
#include "framework/layers/DressLayer.h"

#include "engine/core/Format.h"
#include "engine/graphics/TextureCache.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {

bool DressLayer::initWithCSBFile(const std::string& path) {
  // The steps below run in this order, and only once the file has loaded.
  if (!StudioLayer::initWithCSBFile(path)) return false;
  initModel();
  replaceModel();
  initGridAndAdapter();
  return true;
}

void DressLayer::changeClothes(const std::string& category, long number, const std::string& slot) {
  // Category "hat" and number 12 give "hat/12.png" under the root path.
  const std::string path = format("%s/%s/%ld.png", getDressRootPath(), category, number);
  if (Texture2D* picture = TextureCache::getInstance().requireImage(path)) showOnSlot(slot, *picture);
}

void DressLayer::changeMakeUps(const std::map<std::string, RefPtr<Image>>& pictures) {
  for (const auto& [slot, image] : pictures) {
    auto* picture = autoreleased<Texture2D>();
    // An image that makes no texture is skipped, and the rest still go on.
    if (picture->initWithImage(image)) showOnSlot(slot, *picture);
  }
}

void DressLayer::setModel(SkeletonAnimation* model, Vec2 designPoint) {
  _model = model;
  CMVisibleRect::setPosition(model, designPoint);
  addToContentLayer(model);
}

}  // namespace velmaroth
