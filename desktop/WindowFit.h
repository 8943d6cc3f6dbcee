// How large a window is made in the room that the display leaves it, in whole pixels.
#pragma once

#include "engine/core/Geometry.h"

namespace velmaroth::desktop {

/// No window is made narrower or shorter than this, whatever its shape.
inline constexpr int kSmallestSide = 64;

/// The largest size of this shape that fits in the room. A shape too thin for the room keeps the smallest side.
Size largestOfShape(Size shape, Size room);

/// The asked size, exactly, when it fits in the room; otherwise the largest of its shape that does.
Size fitInRoom(Size asked, Size room);

}  // namespace velmaroth::desktop
