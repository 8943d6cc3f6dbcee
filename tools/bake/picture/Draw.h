#pragma once

#include "tools/bake/picture/Bitmap.h"
#include "tools/bake/picture/Layer.h"

namespace bake {

/// Draws the layers so that `box` of their sheets fills `frame`, in pixels, of the bitmap. Nothing else is touched.
void draw(Bitmap& bitmap, const Box& frame, const Layers& layers, const Box& box);

/// The box around all that the layers show. Throws if they show nothing.
Box tightBox(const Layers& layers);

}  // namespace bake
