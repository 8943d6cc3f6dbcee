// A texture and the part of it that a sprite shows.
#pragma once

#include "engine/graphics/Texture2D.h"

namespace velmaroth {

struct SpriteFrame {
  static SpriteFrame whole(Texture2D* texture) { return {texture, {{}, texture ? texture->getContentSize() : Size{}}}; }

  RefPtr<Texture2D> texture;
  Rect rect;  ///< in pixels from the texture's top-left corner
};

}  // namespace velmaroth
