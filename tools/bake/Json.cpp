/*
 * Parses hand-written JSON, limits its depth, strips its notes, and gives checked access to
 * fields. Faults are thrown with the field's name, and callers add the place.
 */
#include "tools/bake/Json.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kDeepest = 32;  // copying and printing a value go down it by recursion

// The parser calls this as it goes, so a file that is too deep is refused before its value is
// complete.
bool refuseDepth(int depth, Json::parse_event_t /*event*/, const Json& /*parsed*/) {
  if (depth > kDeepest) {
    throw Error("the brackets nest too deeply");
  }
  return true;
}

// Works at every level, in lists too. An entry that holds just a note becomes an empty object.
void dropNotes(Json& value) {
  if (value.is_object()) {
    value.erase("note");
  }
  if (value.is_structured()) {
    std::ranges::for_each(value, dropNotes);
  }
}

}  // namespace

Json readJson(const Path& file) {
  Json value = Json::parse(readFile(file), refuseDepth);
  dropNotes(value);
  return value;
}

void allowFields(const Json& object, std::initializer_list<std::string_view> known) {
  if (!object.is_object()) {
    throw Error("expected an object, not {}", object.dump());
  }
  for (const auto& item : object.items()) {
    // A misspelt field is thus reported, not silently ignored.
    if (std::ranges::find(known, item.key()) == known.end()) {
      throw Error("unknown field \"{}\"", item.key());
    }
  }
}

Json listField(const Json& object, const std::string& name) {
  // Only a missing field gives the empty list; a null is refused below.
  Json list = object.value(name, Json::array());
  if (!list.is_array()) {
    throw Error("\"{}\" must be a list", name);
  }
  return list;
}

std::vector<double> numbersField(const Json& object, const std::string& name, size_t count) {
  auto numbers = field<std::vector<double>>(object, name);
  if (numbers.size() != count) {
    throw Error("\"{}\" must be {} numbers", name, count);
  }
  return numbers;
}

}  // namespace bake
