/*
 * Dyes pictures by shifting hue, saturation and brightness, at once in getImageTexure or ahead
 * through prepare. The two meet in a Prepared that the caller of prepare owns and the manager only
 * watches: finished textures go into it, getImageTexure takes them out, and letting go of it calls
 * off the rest.
 */
#include "Classes/component/HairColorManager.h"

#include <map>
#include <set>

#include "Classes/component/ImageColorSpace.h"
#include "Classes/component/InTurn.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {

struct HairColorManager::Prepared {
  int preset;
  std::map<std::string, RefPtr<Texture2D>> textures;
  /// Those that were asked for before they came in and were dyed on the spot, which the background need not finish.
  std::set<std::string> dyedOnTheSpot;

  /// Whether the background's dye of the picture would still be handed over.
  static bool wants(const std::weak_ptr<Prepared>& held, const std::string& path) {
    const auto prepared = held.lock();
    return prepared && !prepared->dyedOnTheSpot.contains(path);
  }
};

RefPtr<Texture2D> HairColorManager::getImageTexure(const std::string& path, int preset) {
  // A request in another colour is simply dyed here and marks nothing, so the prepared pictures
  // stay wanted. In the same colour, a picture is taken out of the map when handed over, and
  // asking for it again means dyeing it anew.
  if (const auto prepared = _prepared.lock(); prepared && prepared->preset == preset) {
    if (auto made = prepared->textures.extract(path)) return std::move(made.mapped());
    prepared->dyedOnTheSpot.insert(path);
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
  // From here on getImageTexure asks the new result only. An older one that is still held goes on
  // being filled.
  _prepared = prepared;
  const std::optional<hsvData> colour = presetOf(preset);
  if (!colour) return prepared;
  // Holds the result weakly, since a strong reference would keep the work wanted after its owner
  // has let go. Each way through calls `done`, even when nothing is stored, because the next
  // picture waits for it.
  const StartOne dyeOne = [held = std::weak_ptr(prepared), colour = *colour](const std::string& path,
                                                                             std::function<void()> done) {
    // One dye serves a picture: the one that is ready first, and the other is not begun, or not uploaded.
    if (!Prepared::wants(held, path)) {
      done();
      return;
    }
    TextureCache::getInstance().makeImageAsync(
        path, [path, colour] { return HairColorManager::recolour(path, colour); },
        [held, path, done = std::move(done)](RefPtr<Texture2D> texture) {
          if (const auto prepared = held.lock(); prepared && texture) prepared->textures[path] = std::move(texture);
          done();
        },
        [held, path] { return Prepared::wants(held, path); });
  };
  Scheduler::getInstance().post([held = std::weak_ptr(prepared), paths = std::move(paths), dyeOne]() mutable {
    if (!held.expired()) startInTurn(held, std::move(paths), dyeOne);
  });
  return prepared;
}

std::optional<hsvData> HairColorManager::presetOf(int preset) const {
  // Presets count from 1, so preset 1 reads entry 0 and preset 4 entry 3, while 0 and 5 are
  // logged.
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
