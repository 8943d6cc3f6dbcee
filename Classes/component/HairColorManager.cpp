#include "Classes/component/HairColorManager.h"

#include <algorithm>
#include <map>

#include "Classes/component/ImageColorSpace.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {

struct HairColorManager::Prepared {
  int preset;
  std::map<std::string, RefPtr<Texture2D>> textures;
};

namespace {

void dyeNext(const std::weak_ptr<HairColorManager::Prepared>& prepared, hsvData colour,
             std::vector<std::string> paths) {
  if (paths.empty()) return;
  const std::string path = std::move(paths.back());
  paths.pop_back();
  TextureCache::getInstance().makeImageAsync(
      path, [path, colour] { return HairColorManager::recolour(path, colour); },
      [prepared, colour, path, paths = std::move(paths)](RefPtr<Texture2D> texture) mutable {
        const auto held = prepared.lock();
        if (!held) return;
        if (texture) held->textures[path] = std::move(texture);
        dyeNext(prepared, colour, std::move(paths));
      });
}

}  // namespace

RefPtr<Texture2D> HairColorManager::getImageTexure(const std::string& path, int preset) {
  if (const auto prepared = _prepared.lock(); prepared && prepared->preset == preset) {
    if (auto made = prepared->textures.extract(path)) return std::move(made.mapped());
  }
  auto texture = RefPtr<Texture2D>::adopt(new Texture2D);
  const std::optional<hsvData> colour = presetOf(preset);
  if (!colour) return texture;
  const RefPtr<Image> picture = TextureCache::getInstance().loadImage(path);
  texture->initWithImage(
      ImageColorSpace::imageWithHSB(picture.get(), colour->hue, colour->saturation, colour->brightness));
  return texture;
}

std::shared_ptr<HairColorManager::Prepared> HairColorManager::prepare(std::vector<std::string> paths, int preset) {
  auto prepared = std::make_shared<Prepared>(Prepared{preset, {}});
  _prepared = prepared;
  if (const std::optional<hsvData> colour = presetOf(preset)) {
    std::ranges::reverse(paths);  // taken from the back
    dyeNext(prepared, *colour, std::move(paths));
  }
  return prepared;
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
