// The player's folders, by the XDG rules. Each is empty when the player has no home.
#pragma once

#include <filesystem>

namespace velmaroth::desktop {

std::filesystem::path findDataFolder();
std::filesystem::path findPicturesFolder();

}  // namespace velmaroth::desktop
