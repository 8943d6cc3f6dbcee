// Splitting texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmaroth::FrameWorkHelper {

/// The pieces between separators, empty ones included. An empty separator gives the whole text as the only piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Splits a braced list such as "{mouth,brow}" into `list`. Anything else gives false and leaves `list` alone.
bool splitWithForm(std::string_view text, std::vector<std::string>& list);

}  // namespace velmaroth::FrameWorkHelper
