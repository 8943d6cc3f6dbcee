/*
 * Parses an asset and lets a callback pick values out of it through typed getters. The getters
 * that take a key go through `member`, so an absent key gives the fallback, while a present value
 * of the wrong type throws; `read` turns that into one report and false.
 */
#include "engine/files/Json.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace velmaroth::json {
namespace {

constexpr double kLargestNumber = 1e6;

const Value* member(const Value& object, const char* key) {
  if (!object.is_object()) throw Invalid(format("expected an object with \"%s\"", key));
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

bool read(const std::string& path, const std::function<void(const Value&)>& use) {
  const auto bytes = FileUtils::read(path);
  if (!bytes) return false;
  try {
    // The parsed value is a temporary, so references into it, such as those from `list`, must not
    // be kept after the callback returns.
    use(Value::parse(*bytes));
    return true;
  } catch (const Value::exception& error) {
    logBadAsset(path, error.what());
  } catch (const Invalid& error) {
    logBadAsset(path, error.what());
  }
  return false;
}

float number(const Value& value) {
  const auto result = value.get<double>();
  // Checked as a double, before narrowing: 1e300 would not fit in a float.
  if (std::abs(result) > kLargestNumber) throw Invalid("a number is too large");
  return static_cast<float>(result);
}

Vec2 pair(const Value& value) {
  // A lone 2 means {2, 2}; from an array the first two items are taken, and a shorter one throws
  // from `at`.
  if (value.is_number()) return {number(value), number(value)};
  return {number(value.at(0)), number(value.at(1))};
}

float number(const Value& object, const char* key, float fallback) {
  const Value* value = member(object, key);
  return value ? number(*value) : fallback;
}

Vec2 pair(const Value& object, const char* key, Vec2 fallback) {
  const Value* value = member(object, key);
  return value ? pair(*value) : fallback;
}

Size size(const Value& object, const char* key, Size fallback) {
  const Vec2 both = pair(object, key, {fallback.width, fallback.height});
  return {both.x, both.y};
}

std::string text(const Value& object, const char* key, const char* fallback) {
  const Value* value = member(object, key);
  return value ? value->get<std::string>() : fallback;
}

bool flag(const Value& object, const char* key, bool fallback) {
  const Value* value = member(object, key);
  return value ? value->get<bool>() : fallback;
}

const Value::array_t& list(const Value& object, const char* key) {
  // Static, so that the reference returned for an absent key stays valid.
  static const Value::array_t kNone;
  const Value* value = member(object, key);
  return value ? value->get_ref<const Value::array_t&>() : kNone;
}

}  // namespace velmaroth::json
