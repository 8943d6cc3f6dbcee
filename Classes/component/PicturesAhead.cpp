/*
 * Has the texture cache decode pictures asynchronously and keeps a reference to each one that
 * arrives. Every way of loading ends in `start`, whose callbacks know the list of held pictures
 * only by a weak pointer. Once `clear` has put a new list in its place, a late picture finds the
 * old one gone and is not held.
 */
#include "Classes/component/PicturesAhead.h"

#include "Classes/component/InTurn.h"
#include "engine/action/Scheduler.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {

void PicturesAhead::load(const std::vector<std::string>& paths) {
  start(_held, paths, Pace::AllAtOnce);
}

void PicturesAhead::loadInTurn(std::vector<std::string> paths) {
  start(_held, std::move(paths), Pace::InTurn);
}

void PicturesAhead::loadFromNextFrame(std::vector<std::string> paths, Pace pace) {
  Scheduler::getInstance().post([held = std::weak_ptr(_held), paths = std::move(paths), pace]() mutable {
    if (!held.expired()) start(held, std::move(paths), pace);
  });
}

void PicturesAhead::start(const std::weak_ptr<Held>& held, std::vector<std::string> paths, Pace pace) {
  const StartOne loadOne = [held](const std::string& path, std::function<void()> done) {
    TextureCache::getInstance().addImageAsync(path, [held, done = std::move(done)](Texture2D* loaded) {
      if (const auto pictures = held.lock(); pictures && loaded) pictures->emplace_back(loaded);
      // Runs for a failed picture too, so that one bad file does not stop the turn.
      if (done) done();
    });
  };
  if (pace == Pace::InTurn) {
    startInTurn(held, std::move(paths), loadOne);
    return;
  }
  for (const std::string& path : paths) loadOne(path, nullptr);
}

}  // namespace velmaroth
