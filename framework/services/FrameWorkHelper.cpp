/*
 * Cuts a text at each separator from left to right; splitWithForm checks the braces before it
 * hands their contents to split.
 */
#include "framework/services/FrameWorkHelper.h"

namespace velmaroth::FrameWorkHelper {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  std::size_t end = 0;
  while (!separator.empty() && (end = text.find(separator)) != std::string_view::npos) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // What follows the last separator is a piece too, so "a,b," gives "a", "b" and an empty one.
  pieces.emplace_back(text);
  return pieces;
}

bool splitWithForm(std::string_view text, std::vector<std::string>& list) {
  const std::size_t open = text.find('{');
  const std::size_t close = text.find('}');
  // Refuses a missing brace, a closing brace that comes first, and the empty "{}", where close is
  // just open + 1.
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1) return false;
  const std::string_view inside = text.substr(open + 1, close - open - 1);
  if (inside.find('{') != std::string_view::npos) return false;
  list = split(inside, ",");
  return true;
}

}  // namespace velmaroth::FrameWorkHelper
