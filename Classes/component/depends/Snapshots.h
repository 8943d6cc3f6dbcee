// Pictures of nodes. Each is null when its size is less than a pixel.
#pragma once

#include <vector>

#include "Classes/component/depends/Caller.h"
#include "engine/scene/RenderTexture.h"

namespace velmaroth::snapshot {

/// The scale at which the visible area covers `size`.
float scaleToCover(Size size);

/// The nodes, in this order, each centred and at this scale. They are left as they were.
RenderTexture* centred(const std::vector<Node*>& nodes, Size size, float scale);

/// The part of the screen that `area` frames, with only these nodes in it. They are left as they were.
RenderTexture* framed(const std::vector<Node*>& nodes, const Rect& area);

/// An upright sprite of the picture of `sprite` at this scale. `sprite` is left at that scale, with its anchor and
/// position at zero. A null sprite is reported and gives null.
Sprite* scaled(Sprite* sprite, float scale, Caller caller = Caller::here());

}  // namespace velmaroth::snapshot
