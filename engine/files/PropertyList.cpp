/*
 * Reads an XML property list into a tree of values by recursive descent. One bad element makes
 * `readValue` give nothing all the way up, so `load` returns a complete tree or reports the file.
 * Scalars stay text until `number` converts them.
 */
#include "engine/files/PropertyList.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace velmaroth {
namespace {

constexpr int kDeepest = 32;
constexpr float kLargestNumber = 1e6f;

std::optional<PropertyList> readValue(pugi::xml_node element, int depth) {
  const std::string_view name = element.name();
  if (name == "true" || name == "false") return PropertyList{.text = name == "true" ? "1" : "0"};
  if (name == "string" || name == "real" || name == "integer") return PropertyList{.text = element.child_value()};
  // The root is at depth 0, so containers may nest down to depth 32 and a deeper one is refused,
  // which bounds the recursion.
  if (depth > kDeepest || (name != "array" && name != "dict")) return {};

  PropertyList list{.kind = name == "dict" ? PropertyList::Kind::Dictionary : PropertyList::Kind::Array};
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    std::string key;
    if (list.kind == PropertyList::Kind::Dictionary) {
      // Keys and values alternate. After a last key without its value `child` is null, its name is
      // empty and `readValue` refuses it.
      if (std::string_view(child.name()) != "key") return {};
      key = child.child_value();
      child = child.next_sibling();
    }
    auto item = readValue(child, depth + 1);
    if (!item) return {};
    item->key = std::move(key);
    list.items.push_back(std::move(*item));
  }
  return list;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& path, Kind expected) {
  const auto bytes = FileUtils::read(path);
  if (!bytes) return {};
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(bytes->data(), bytes->size()); !parsed) {
    logBadAsset(path, parsed.description());
    return {};
  }
  auto root = readValue(document.child("plist").first_child(), 0);
  if (root && root->kind == expected) return root;
  logBadAsset(path, "not a property list of the expected kind");
  return {};
}

const PropertyList* PropertyList::find(std::string_view name) const {
  for (const PropertyList& item : items) {
    if (item.key == name) return &item;
  }
  return nullptr;
}

float PropertyList::number(std::string_view name, float fallback) const {
  const PropertyList* item = find(name);
  float value = fallback;
  // `from_chars` leaves `value` alone when the text does not start with a number, so the fallback
  // stands; `12px` reads as 12.
  if (item) std::from_chars(item->text.data(), item->text.data() + item->text.size(), value);
  // Written so that NaN, which compares false, also gives the fallback.
  return std::abs(value) <= kLargestNumber ? value : fallback;
}

}  // namespace velmaroth
