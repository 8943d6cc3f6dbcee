// Reading the engine's JSON formats. Private to the engine's readers: it brings in the JSON library.
#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"

namespace velmaroth::json {

using Value = nlohmann::json;

/// Thrown inside `read` for a file that is well formed but makes no sense.
struct Invalid : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Parses the asset and hands it to `use`. Whatever goes wrong is reported once, and gives false.
bool read(const std::string& path, const std::function<void(const Value&)>& use);

/// A number small enough that sums and products of such numbers stay finite.
float number(const Value& value);
Vec2 pair(const Value& value);

// Each of these gives the fallback, or nothing, when the object lacks the key.
float number(const Value& object, const char* key, float fallback);
Vec2 pair(const Value& object, const char* key, Vec2 fallback);
Size size(const Value& object, const char* key, Size fallback);
std::string text(const Value& object, const char* key, const char* fallback = "");
bool flag(const Value& object, const char* key, bool fallback);
const Value::array_t& list(const Value& object, const char* key);

/// The choice that `word` names.
template <class T>
T choose(const std::string& word, std::initializer_list<std::pair<const char*, T>> choices) {
  for (const auto& [name, choice] : choices) {
    if (word == name) return choice;
  }
  throw Invalid("unknown word \"" + word + '"');
}

}  // namespace velmaroth::json
