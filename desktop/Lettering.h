// Sets text in the game's typeface, or in the system's nearest to it.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace velmaroth::desktop {

/// Centred lines that fit the box, as sharp as the window can show them. Logs and gives null when there is no font.
Sprite* letter(const std::string& text, Size box, Color3B color);

}  // namespace velmaroth::desktop
