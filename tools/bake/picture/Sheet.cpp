/*
 * Parses an SVG file once and cuts small documents out of it, each drawing a single element. The
 * constructor indexes the elements by id and gathers the style sheets. excerpt() then builds a new
 * document: define() copies the element and what it refers to into `defs`, and addViewport()
 * places it with a `use`. The parsed sheet is only read after construction; swaps are applied to
 * the copies.
 */
#include "tools/bake/picture/Sheet.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/bake/Error.h"
#include "tools/bake/Xml.h"

namespace bake {
namespace {

/// Replaces in one pass, so that two colours can trade places; the longest match wins, so "#fff" spares "#fff0e4"
/// when both are given.
std::string swapped(std::string_view text, const Swaps& swaps) {
  std::string result;
  while (!text.empty()) {
    // The map is sorted, and a text sorts after its own prefixes, so searching backwards meets the
    // longest match first. With "red" and "blue" swapped for each other, "red blue" becomes "blue
    // red", since replaced text is not looked at again.
    const auto match =
        std::find_if(swaps.rbegin(), swaps.rend(), [&](const auto& swap) { return text.starts_with(swap.first); });
    result += match == swaps.rend() ? text.substr(0, 1) : match->second;
    text.remove_prefix(match == swaps.rend() ? 1 : match->first.size());
  }
  return result;
}

void applySwaps(pugi::xml_node element, const Swaps& swaps) {
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    const auto occurs = [&](const auto& swap) { return value.find(swap.first) != std::string_view::npos; };
    // An id keeps its text, so that elements can still be found by the names they have in the
    // sheet.
    if (std::string_view(attribute.name()) != "id" && std::ranges::any_of(swaps, occurs)) {
      attribute.set_value(swapped(value, swaps).c_str());
    }
  }
}

// Adds the ids of local references: "url(#a) url('#b')" gives "a" and "b". A url that does not
// begin with "#" is passed over.
void collectUrls(std::string_view text, std::vector<std::string>& ids) {
  constexpr std::string_view kOpening = "url(";
  for (size_t at = text.find(kOpening); at != std::string_view::npos; at = text.find(kOpening, at + 1)) {
    const size_t hash = text.find_first_not_of("'\" ", at + kOpening.size());
    if (hash != std::string_view::npos && text[hash] == '#') {
      // Without a closing mark the length comes out huge, and substr() stops at the end of the
      // text.
      ids.emplace_back(text.substr(hash + 1, text.find_first_of("'\" )", hash) - hash - 1));
    }
  }
}

void collectReferences(pugi::xml_node element, std::vector<std::string>& ids) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    // The ending covers both `href` and `xlink:href`.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
      ids.emplace_back(value.substr(1));
    }
    collectUrls(value, ids);
  }
}

}  // namespace

Sheet::Sheet(Path file) : _file(std::move(file)) {
  const std::string text = readFile(_file);
  _document = within(_file.string(), [&] { return parseXml(text); });
  forEachElement(_document.document_element(), [this](pugi::xml_node element) {
    if (const pugi::xml_attribute id = element.attribute("id")) {
      // The nodes are handles into `_document`, which must live as long as they do. A repeated id
      // is kept here and refused by element() only when it is asked for.
      _elements.emplace(id.value(), element);
    }
    if (std::string_view(element.name()) == "style") {
      _styles.push_back(element);
    }
  });
}

std::string Sheet::excerpt(const std::string& id, const Swaps& swaps, const std::string& transform) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  // The root's attributes carry the namespace declarations and any style that the elements
  // inherit.
  for (const pugi::xml_attribute attribute : _document.document_element().attributes()) {
    root.append_copy(attribute);
  }
  // Size and position would frame the excerpt like the whole sheet; addViewport() gives the size
  // to an inner `svg` instead.
  for (const char* name : {"id", "x", "y", "width", "height", "viewBox", "preserveAspectRatio"}) {
    root.remove_attribute(name);
  }
  // Must come before define(), which collects references from the root as well.
  applySwaps(root, swaps);
  define(root.append_child("defs"), id, swaps);

  pugi::xml_node placed = root.append_child("g");
  placed.append_attribute("transform") = transform.c_str();
  addViewport(placed, id);

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

pugi::xml_node Sheet::element(const std::string& id) const {
  const size_t count = _elements.count(id);
  if (count != 1) {
    throw Error("{} has {} id \"{}\"", _file.string(), count == 0 ? "no" : "more than one", id);
  }
  return _elements.find(id)->second;
}

/// Copies the element and all that it leads to. Swaps come first, because they may change what is referred to.
void Sheet::define(pugi::xml_node defs, const std::string& id, const Swaps& swaps) const {
  // Ids still to copy. Each copy can add more, and the loop ends when none are left; `copied`
  // stops elements that refer to each other from going round forever.
  std::vector<std::string> wanted{id};
  collectReferences(defs.parent(), wanted);
  for (const pugi::xml_node style : _styles) {
    collectUrls(defs.append_copy(style).text().get(), wanted);
  }

  std::set<std::string> copied;
  while (!wanted.empty()) {
    const std::string next = std::move(wanted.back());
    wanted.pop_back();
    // Looked up before the test below, so an id that occurs twice is refused even if one of its
    // elements has been copied.
    const pugi::xml_node original = element(next);
    if (copied.contains(next)) {
      continue;
    }
    forEachElement(defs.append_copy(original), [&](pugi::xml_node copy) {
      applySwaps(copy, swaps);
      collectReferences(copy, wanted);
      // The ids within a copied element count as copied too, so a later reference to one of them
      // adds no second copy.
      copied.emplace(copy.attribute("id").value());
    });
  }
}

/// Percentages, such as a gradient's default end, must keep measuring the sheet and not the picture.
void Sheet::addViewport(pugi::xml_node parent, const std::string& id) const {
  const pugi::xml_node root = _document.document_element();
  std::string width = root.attribute("width").as_string("100");
  std::string height = root.attribute("height").as_string("100");
  std::string viewBox = root.attribute("viewBox").value();
  std::ranges::replace(viewBox, ',', ' ');
  std::string corner;
  // The third and fourth numbers win over the root's own size: "0 0 640 480" gives 640 and 480.
  // Without a `viewBox` the reads fail before touching `width` and `height`, which keep their
  // values.
  std::istringstream(viewBox) >> corner >> corner >> width >> height;

  pugi::xml_node viewport = parent.append_child("svg");
  viewport.append_attribute("width") = width.c_str();
  viewport.append_attribute("height") = height.c_str();
  // An inner `svg` clips to its size by default, which would cut off what lies outside the sheet's
  // area.
  viewport.append_attribute("overflow") = "visible";
  viewport.append_child("use").append_attribute("href") = ('#' + id).c_str();
}

}  // namespace bake
