#include "Classes/component/HairColorManager.h"

#include "Classes/component/ImageColorSpace.h"
#include "engine/core/Log.h"

namespace velmaroth {

RefPtr<Texture2D> HairColorManager::getImageTexure(const std::string& path, int preset) const {
  auto texture = RefPtr<Texture2D>::adopt(new Texture2D);
  if (preset < 1 || preset > std::ssize(_presets)) {
    logLine("there is no hair colour %d", preset);
    return texture;
  }
  const auto [hue, saturation, brightness] = _presets[preset - 1];
  const auto picture = RefPtr<Image>::adopt(new Image);
  picture->initWithFile(path);
  texture->initWithImage(ImageColorSpace::imageWithHSB(picture, hue, saturation, brightness));
  return texture;
}

}  // namespace velmaroth
