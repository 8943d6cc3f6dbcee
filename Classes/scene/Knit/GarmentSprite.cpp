/*
 * Swaps cloth and outline as a pair, fetching both textures before it touches either sprite.
 */
#include "Classes/scene/Knit/GarmentSprite.h"

#include "engine/graphics/TextureCache.h"

namespace velmaroth {

bool GarmentSprite::change(const std::string& cloth, const std::string& outline) {
  Texture2D* clothTexture = TextureCache::getInstance().requireImage(cloth);
  Texture2D* outlineTexture = TextureCache::getInstance().requireImage(outline);
  if (!clothTexture || !outlineTexture) return false;
  setTexture(clothTexture);
  _outline->setTexture(outlineTexture);
  // Comes after the cloth's texture is set, so that the centre is that of the new cloth.
  _outline->setPosition(getContentCentre());
  return true;
}

}  // namespace velmaroth
