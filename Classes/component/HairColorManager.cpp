#include "Classes/component/HairColorManager.h"

#include "Classes/component/ImageColorSpace.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {

RefPtr<Texture2D> HairColorManager::getImageTexure(const std::string& path, int preset) const {
  auto texture = RefPtr<Texture2D>::adopt(new Texture2D);
  const std::optional<hsvData> colour = presetOf(preset);
  if (!colour) return texture;
  const RefPtr<Image> picture = TextureCache::getInstance().loadImage(path);
  texture->initWithImage(
      ImageColorSpace::imageWithHSB(picture.get(), colour->hue, colour->saturation, colour->brightness));
  return texture;
}

std::optional<hsvData> HairColorManager::presetOf(int preset) const {
  if (preset >= 1 && preset <= std::ssize(_presets)) return _presets[preset - 1];
  logLine("there is no hair colour %d", preset);
  return std::nullopt;
}

RefPtr<Image> HairColorManager::recolour(const std::string& path, hsvData colour) {
  const RefPtr<Image> picture = Image::load(path);
  if (!picture || picture->getPixels().empty()) return nullptr;
  return ImageColorSpace::shiftedCopy(*picture, colour.hue, colour.saturation, colour.brightness);
}

}  // namespace velmaroth
