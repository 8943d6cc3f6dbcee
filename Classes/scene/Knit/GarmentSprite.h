// A garment's cloth with its outline on top, as the style preview and the knitting show it.
#pragma once

#include "engine/scene/Sprite.h"

namespace velmaroth {

class GarmentSprite final : public Sprite {
 public:
  /// Null when the cloth does not load; without its outline the garment is still of use.
  static GarmentSprite* create(const std::string& cloth, const std::string& outline, int outlineTag) {
    return make<GarmentSprite>(cloth, outline, outlineTag);
  }
  bool init(const std::string& cloth, const std::string& outline, int outlineTag);

  /// Takes both pictures or, when either does not load, neither.
  bool change(const std::string& cloth, const std::string& outline);

 private:
  RefPtr<Sprite> _outline;
};

}  // namespace velmaroth
