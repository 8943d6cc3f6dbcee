// Tells by their pixels which pictures a model's slots show.
#pragma once

#include "Classes/component/HairColorManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/RenderTexture.h"

namespace velmaroth::looks {

/// Equal for textures of equal pixels.
using Print = std::size_t;
inline constexpr Print kHidden = 0;

inline Print printOf(Texture2D* texture) {
  Sprite* sprite = Sprite::createWithTexture(texture);
  sprite->setAnchorPoint({});
  RenderTexture* copy = RenderTexture::create(texture->getContentSize());
  copy->drawNode(*sprite);
  const RefPtr<Image> image = copy->newImage();
  const auto pixels = image->getPixels();
  return std::hash<std::string_view>{}({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

inline Print picture(const std::string& path) {
  return printOf(TextureCache::getInstance().requireImage(path));
}

inline Print dyed(const std::string& path, int preset) {
  return printOf(HairColorManager::getInstance()->getImageTexure(path, preset));
}

/// What the slot shows, or `kHidden` unless it shows it fully.
inline Print on(SkeletonAnimation* model, const std::string& name) {
  const Slot* slot = model->findSlot(name);
  return slot->alpha == 1 ? printOf(slot->attachment->region.page->texture) : kHidden;
}

}  // namespace velmaroth::looks
