#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>

#include "tools/bake/Files.h"

namespace bake {

/// Texts to replace in attribute values, and what replaces them.
using Swaps = std::map<std::string, std::string>;

/// An SVG file whose elements are drawn one at a time, by id. Threads may share it.
class Sheet final {
 public:
  explicit Sheet(Path file);

  [[nodiscard]] const Path& file() const { return _file; }
  [[nodiscard]] bool has(const std::string& id) const { return _elements.contains(id); }

  /// An SVG document without a size that draws one element under `transform`. It holds only what that element
  /// refers to, so a picture costs no more for being on a large sheet.
  [[nodiscard]] std::string excerpt(const std::string& id, const Swaps& swaps, const std::string& transform) const;

 private:
  [[nodiscard]] pugi::xml_node element(const std::string& id) const;
  void define(pugi::xml_node defs, const std::string& id, const Swaps& swaps) const;
  void addViewport(pugi::xml_node parent, const std::string& id) const;

  Path _file;
  pugi::xml_document _document;
  std::unordered_multimap<std::string, pugi::xml_node> _elements;
  std::vector<pugi::xml_node> _styles;
};

}  // namespace bake
