#pragma once

#include "tools/bake/picture/Picture.h"
#include "tools/bake/rig/Bend.h"

namespace bake {

/// A slot of a rig: a picture, and how it hangs on the bones.
struct Slot {
  std::string name;
  std::string bone;
  std::optional<Picture> picture;
  Point placeOffset;
  double placeScale = 1;
  Bend bend;

  /// The attachment that shows the picture, which was drawn through `box`.
  [[nodiscard]] Json attachment(const Box& box, const Bones& bones) const;
};

Slot readSlot(const Entry& entry, const Bones& bones);

}  // namespace bake
