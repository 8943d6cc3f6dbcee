#include "Classes/component/PicturesAhead.h"

#include <algorithm>

#include "engine/graphics/TextureCache.h"

namespace velmaroth {

void PicturesAhead::load(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    TextureCache::getInstance().addImageAsync(path, [held = std::weak_ptr(_held)](Texture2D* loaded) {
      if (const auto pictures = held.lock(); pictures && loaded) pictures->emplace_back(loaded);
    });
  }
}

void PicturesAhead::loadInTurn(std::vector<std::string> paths) {
  std::ranges::reverse(paths);  // taken from the back
  loadNext(_held, std::move(paths));
}

void PicturesAhead::loadNext(const std::weak_ptr<Held>& held, std::vector<std::string> paths) {
  if (paths.empty()) return;
  const std::string path = std::move(paths.back());
  paths.pop_back();
  TextureCache::getInstance().addImageAsync(path, [held, paths = std::move(paths)](Texture2D* loaded) mutable {
    const auto pictures = held.lock();
    if (!pictures) return;
    if (loaded) pictures->emplace_back(loaded);
    loadNext(held, std::move(paths));
  });
}

}  // namespace velmaroth
