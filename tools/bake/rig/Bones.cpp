/*
 * Keeps where each bone rests on the sheet, and lists the bones with positions relative to their
 * parents. `_places` holds sheet coordinates and `_listed` the converted ones; both start with the
 * root, so a bone can hang from it and none can take its name.
 */
#include "tools/bake/rig/Bones.h"

namespace bake {
namespace {

Point pointField(const Json& object, const std::string& name) {
  const auto numbers = numbersField(object, name, 2);
  return {numbers[0], numbers[1]};
}

}  // namespace

Bones::Bones(const Json& rig) {
  _places[kRoot] = pointField(rig, "origin");
  _listed.push_back({{"name", kRoot}});
  for (const Json& bone : listField(rig, "bones")) {
    within(fmt::format("bone \"{}\"", field<std::string>(bone, "name")), [&] { add(bone); });
  }
}

void Bones::require(const std::string& name) const {
  if (!_places.contains(name)) {
    throw Error("unknown bone \"{}\"", name);
  }
}

Point Bones::toLocal(const std::string& bone, Point point) const {
  require(bone);
  const Point place = _places.at(bone);
  // Flips y: for a bone at (10, 50), the point (13, 40) becomes (3, 10).
  return {point.x - place.x, place.y - point.y};
}

void Bones::add(const Json& bone) {
  allowFields(bone, {"name", "parent", "at"});
  const auto name = field<std::string>(bone, "name");
  const auto parent = field<std::string>(bone, "parent", kRoot);
  const Point place = pointField(bone, "at");
  // Done before the bone is stored, so a parent must come earlier in the list and no bone can be
  // its own parent.
  const Point position = toLocal(parent, place);
  if (!_places.emplace(name, place).second) {
    throw Error("the name is taken");
  }
  _listed.push_back({{"name", name}, {"parent", parent}, {"position", {position.x, position.y}}});
}

}  // namespace bake
