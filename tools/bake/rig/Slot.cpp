/*
 * Reads one slot of a rig from its fields, and later works out how the slot's rendered picture is
 * attached: rigidly to one bone, or as a mesh if it has a bend.
 */
#include "tools/bake/rig/Slot.h"

#include "tools/bake/recipe/Entry.h"

namespace bake {

Json Slot::attachment(const Box& box, const Bones& bones) const {
  // With a place of [10, 20, 2], a box at 3, 4 that measures 5 by 6 lands at 16, 28 and measures
  // 10 by 12.
  const Box placed{placeOffset.x + box.left * placeScale, placeOffset.y + box.top * placeScale, box.width * placeScale,
                   box.height * placeScale};
  Json result{{"region", name}};
  if (bend.empty()) {
    const Point centre = bones.toLocal(bone, {placed.left + placed.width / 2, placed.top + placed.height / 2});
    result["centre"] = {centre.x, centre.y};
    result["size"] = {placed.width, placed.height};
  } else {
    result.update(bentMesh(placed, bend, bones));
  }
  return result;
}

Slot readSlot(const Entry& entry, const Bones& bones) {
  const Json& fields = entry.fields;
  allowFields(fields, {"name", "bone", "sheet", "show", "box", "pad", "scale", "swap", "place", "bend"});

  Slot slot;
  slot.name = field<std::string>(fields, "name");
  slot.bone = field<std::string>(fields, "bone", Bones::kRoot);
  bones.require(slot.bone);
  slot.bend = field<Bend>(fields, "bend", {});
  if (fields.contains("place")) {
    const auto place = numbersField(fields, "place", 3);
    slot.placeOffset = {place[0], place[1]};
    slot.placeScale = place[2];
    if (slot.placeScale <= 0) {
      throw Error("the scale in \"place\" must be above 0");
    }
  }
  // The picture takes the scale, so "place" has to be read before this. With neither field the
  // slot stays empty, which is allowed.
  if (fields.contains("show") || fields.contains("box")) {
    slot.picture.emplace(entry, slot.placeScale);
  }
  return slot;
}

}  // namespace bake
