// Reads what the layout, skeleton and armature files have in common. Private to the engine's readers.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/files/Json.h"

namespace velmaroth {

/// The object's "position", "rotation" and "scale".
Pose readPose(const json::Value& object);

/// The place of a name among `names`; it is an error if it is not there.
std::size_t indexOfName(const std::vector<std::string>& names, const std::string& name);

/// The object's "animations", whose tracks may aim at `targets`.
std::vector<Clip> readClips(const json::Value& object, const std::vector<std::string>& targets);

}  // namespace velmaroth
