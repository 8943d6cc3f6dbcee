#pragma once

#include "tools/bake/picture/Box.h"
#include "tools/bake/rig/Bones.h"

namespace bake {

/// The bones that the rows of a picture follow, each fully at one height of the sheet, from the top down.
using Bend = std::vector<std::pair<std::string, double>>;

/// The `uvs`, `triangles` and `weights` of a mesh that covers `box` at rest.
Json bentMesh(const Box& box, const Bend& bend, const Bones& bones);

}  // namespace bake
