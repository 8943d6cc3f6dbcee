#include "Classes/component/PicturesAhead.h"

#include "engine/graphics/TextureCache.h"

namespace velmaroth {

void PicturesAhead::load(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    TextureCache::getInstance().addImageAsync(path, [held = std::weak_ptr(_held)](Texture2D* loaded) {
      if (const auto pictures = held.lock(); pictures && loaded) pictures->emplace_back(loaded);
    });
  }
}

}  // namespace velmaroth
