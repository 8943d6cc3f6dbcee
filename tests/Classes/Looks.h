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

/// All that decides what a slot shows, hidden or not: how much of it, and which part of which picture.
struct Worn {
  float alpha = 0;
  Print page = kHidden;
  UvRect uv;
  bool flippedY = false;

  bool operator==(const Worn&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Worn& worn) {
    return out << "alpha " << worn.alpha << ", page " << worn.page << ", uv (" << worn.uv.topLeft.x << ", "
               << worn.uv.topLeft.y << ")-(" << worn.uv.bottomRight.x << ", " << worn.uv.bottomRight.y << ")"
               << (worn.flippedY ? ", flipped" : "");
  }
};

inline Worn wornOn(SkeletonAnimation* model, const std::string& name) {
  const Slot* slot = model->findSlot(name);
  if (!slot->attachment) return {.alpha = slot->alpha, .flippedY = slot->flippedY};
  const AtlasRegion& region = slot->attachment->region;
  return {slot->alpha, printOf(region.page->texture), region.uv, slot->flippedY};
}

}  // namespace velmaroth::looks
