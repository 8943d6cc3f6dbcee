// A garment's cloth with its outline on top, as the style preview and the knitting show it.
#pragma once

#include "engine/scene/Sprite.h"

namespace velmaroth {

class GarmentSprite final : public Sprite {
 public:
  /// It shows nothing yet. The outline is a child with this tag.
  static GarmentSprite* create(int outlineTag) { return autoreleased<GarmentSprite>(outlineTag); }
  explicit GarmentSprite(int outlineTag) { addChild(_outline, 0, outlineTag); }

  /// Takes both pictures or, when either does not load, neither.
  bool change(const std::string& cloth, const std::string& outline);

 private:
  RefPtr<Sprite> _outline = Sprite::create();
};

}  // namespace velmaroth
