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

  /// Null when there is no such picture: asking is a normal probe. Only a broken file is reported, once a run, however
  /// it was asked for; every later ask for it gives null without trying again.
  Texture2D* addImage(const std::string& path);
  /// As `addImage`, for a picture that is needed: a missing one is reported too.
  Texture2D* requireImage(const std::string& path);
  /// Decodes the picture in the background. `done` gets the texture, or null, on the main thread in a later frame; a
  /// broken file is reported just before, unless it has been already. A picture that is held already, or comes to be
  /// while it is decoded, is handed over as it is held.
  void addImageAsync(const std::string& path, std::function<void(Texture2D*)> done);
  /// The picture, decoded for a caller that changes it; the cache does not keep it. Null when it is missing, which is
  /// reported, or broken, which is reported as by `addImage`.
  RefPtr<Image> loadImage(const std::string& path);
  /// Makes a changed copy of the picture `from` in the background. `done` gets its texture, or null, on the main
  /// thread in a later frame; the cache does not keep it. `make` must give a picture that nothing else holds and touch
  /// nothing that the main thread uses, and what it logs is logged just before `done` is called. It gives null when
  /// `from` cannot be read; a broken `from` is then taken as reported for the run, and is not read again. `wanted`,
  /// when given, is asked on the main thread once the copy is made: a copy that is no longer wanted is dropped before
  /// it is uploaded, and `done` gets null.
  void makeImageAsync(const std::string& from, std::function<RefPtr<Image>()> make,
                      std::function<void(RefPtr<Texture2D>)> done, std::function<bool()> wanted = {});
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
  Texture2D* store(const std::string& file, Texture2D::Pixels pixels);
  /// Null, without a word, for a file that failed before in this run.
  RefPtr<Image> decode(const std::string& file, const std::string& path);

  std::unique_ptr<State> _state;
};

}  // namespace velmaroth
