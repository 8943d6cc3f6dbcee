#include "Classes/component/PicturesAhead.h"

#include "Classes/component/InTurn.h"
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
  startInTurn(_held, std::move(paths),
              [held = std::weak_ptr(_held)](const std::string& path, std::function<void()> done) {
                TextureCache::getInstance().addImageAsync(path, [held, done = std::move(done)](Texture2D* loaded) {
                  if (const auto pictures = held.lock(); pictures && loaded) pictures->emplace_back(loaded);
                  done();
                });
              });
}

}  // namespace velmaroth
