#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace bake {

/// Parses XML, or throws an `Error` that gives the line of the fault.
pugi::xml_document parseXml(std::string_view text);

/// Calls `visit` for `element` and for every element inside it.
template <class Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
  visit(element);
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) {
      forEachElement(child, visit);
    }
  }
}

}  // namespace bake
