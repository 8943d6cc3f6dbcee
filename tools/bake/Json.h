#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"

/// Reading hand-written JSON, with errors that name the field.
namespace bake {

using Json = nlohmann::ordered_json;

/// Reads a recipe or a rig, leaving out its notes.
Json readJson(const Path& file);

/// Throws unless `object` is an object whose fields are all among `known`.
void allowFields(const Json& object, std::initializer_list<std::string_view> known);

/// The list in a field; an empty one if there is no such field.
Json listField(const Json& object, const std::string& name);

/// The list of exactly `count` numbers in a field.
std::vector<double> numbersField(const Json& object, const std::string& name, size_t count);

template <class Value>
Value field(const Json& object, const std::string& name) {
  if (!object.contains(name)) {
    throw Error("\"{}\" is missing", name);
  }
  try {
    return object.at(name).get<Value>();
  } catch (const Json::exception&) {
    throw Error("\"{}\" cannot be {}", name, object.at(name).dump());
  }
}

template <class Value>
Value field(const Json& object, const std::string& name, const Value& fallback) {
  return object.contains(name) ? field<Value>(object, name) : fallback;
}

}  // namespace bake
