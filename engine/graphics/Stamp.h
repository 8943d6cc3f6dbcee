// One dab of a brush: it lays the part of a picture, or the colour, that lies under it onto the current target.
#pragma once

#include <span>

#include "engine/graphics/Blend.h"
#include "engine/graphics/Texture2D.h"

namespace velmaroth {

struct Stamp {
  Texture2D* brush = nullptr;    ///< only its alpha counts
  Size size;                     ///< of the brush on the target
  Texture2D* picture = nullptr;  ///< stretched over the whole target; without one the colour is laid
  Color4F color{1, 1, 1, 1};
  Texture2D* shape = nullptr;  ///< centred on the target; paint stays where it has coverage
  float alphaTest = 0;         ///< where the brush is fainter than this, nothing happens
  float strength = 1;          ///< the share of the paint that one dab lays
  /// `kBlendReplace` holds in full where the brush is opaque, and fades with it towards its edge.
  BlendFunc blend = kBlendPremultiplied;

  /// Dabs once at each of the points, in the target's space.
  void press(std::span<const Vec2> centres) const;
};

}  // namespace velmaroth
