#pragma once

#include <vector>

#include "tools/bake/picture/Bitmap.h"

namespace bake {

/// Pictures packed onto one page. Each is framed by copies of its own edge pixels, so that filtering at its edge
/// neither fades it nor picks up a neighbour.
struct Atlas {
  struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };

  Bitmap page;
  std::vector<Region> regions;  ///< in the order of the pictures
};

Atlas pack(const std::vector<Bitmap>& pictures);

}  // namespace bake
