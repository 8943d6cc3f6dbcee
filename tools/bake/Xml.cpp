/*
 * Parses XML with pugixml and turns its byte offset of a fault into a line number.
 */
#include "tools/bake/Xml.h"

#include <algorithm>

#include "tools/bake/Error.h"

namespace bake {

pugi::xml_document parseXml(std::string_view text) {
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata;  // a space between two spans is drawn
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), kOptions);
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, static_cast<size_t>(result.offset)), '\n');
    throw Error("line {}: {}", line, result.description());
  }
  return document;
}

}  // namespace bake
