// Loads each picture once and shares its texture.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"

namespace velmaroth {

class TextureCache final {
 public:
  static TextureCache& getInstance();

  /// Null when there is no such picture: asking is a normal probe. Only a broken file is reported.
  Texture2D* addImage(const std::string& path);
  /// As `addImage`, for a picture that is needed: a missing one is reported too.
  Texture2D* requireImage(const std::string& path);
  /// Decodes the picture in the background. `done` gets the texture, or null, on the main thread in a later frame; a
  /// broken file is reported just before, and the next ask for it gives null without trying again. A picture that is
  /// held already, or comes to be while it is decoded, is handed over as it is held.
  void addImageAsync(const std::string& path, std::function<void(Texture2D*)> done);
  /// Makes a picture in the background, such as a changed copy of a file's. `done` gets its texture, or null, on the
  /// main thread in a later frame; the cache does not keep it. `make` must touch nothing that the main thread uses, and
  /// what it logs is logged just before `done` is called.
  void makeImageAsync(std::function<RefPtr<Image>()> make, std::function<void(RefPtr<Texture2D>)> done);
  /// The texture if it is held already.
  Texture2D* getTextureForKey(const std::string& path) const;

  bool holds(const Texture2D& texture) const;
  /// Drops the textures that only the cache still holds.
  void removeUnusedTextures();
  /// Hands over the background loads that have finished. The director calls this every frame.
  void finishLoads();
  /// Blocks until the background loads have been decoded, so that a stepped run does not depend on the machine.
  void awaitLoads() const;

 private:
  struct State;

  TextureCache();
  Texture2D* store(const std::string& file, const Image* image);

  std::unique_ptr<State> _state;
};

}  // namespace velmaroth
