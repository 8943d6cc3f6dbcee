#pragma once

#include "tools/bake/Files.h"
#include "tools/bake/picture/Bitmap.h"

namespace bake {

/// Writes a straight-alpha RGBA `.png`, or a `.jpg` in which clear parts are white.
void writePicture(const Path& file, const Bitmap& bitmap);

}  // namespace bake
