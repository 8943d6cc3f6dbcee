// The four colours of the hair salon, which are made by shifting the colours of a picture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "framework/services/SingleTon.h"

namespace velmaroth {

struct hsvData {
  int hue;         ///< degrees
  int saturation;  ///< percent
  int brightness;  ///< percent
};

class HairColorManager final : public SingleTon<HairColorManager> {
 public:
  /// Pictures dyed ahead, by `prepare`.
  struct Prepared;

  /// A new texture of the picture in preset 1 to 4. Any other number, or a file that does not load, is logged and gives
  /// an empty texture.
  RefPtr<Texture2D> getImageTexure(const std::string& path, int preset);
  /// Dyes the pictures in preset 1 to 4 in the background, one at a time, so that no frame waits for two, from the next
  /// frame on, which has less to do than the touch that asks for them; nothing is begun when the result has gone by
  /// then. While it lives and no newer one has been asked for, `getImageTexure` hands over each of them, once, instead
  /// of making it; one that it has to make, since it has not come in yet, is then dropped from the background before
  /// it is dyed or, if it is under way, before it is uploaded.
  std::shared_ptr<Prepared> prepare(std::vector<std::string> paths, int preset);
  /// The colour of preset 1 to 4; any other number is logged and gives none.
  std::optional<hsvData> presetOf(int preset) const;
  /// The picture in that colour, or null when it does not load. It touches nothing shared but the log, so off the main
  /// thread it runs as a `BackgroundJob`, which hands its report of a missing or broken file to the main thread.
  static RefPtr<Image> recolour(const std::string& path, hsvData colour);

 private:
  std::weak_ptr<Prepared> _prepared;
  std::vector<hsvData> _presets{{78, -10, 0}, {-75, -5, 0}, {-130, 0, 0}, {-51, 2, 0}};
};

}  // namespace velmaroth
