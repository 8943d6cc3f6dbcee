/*
 * Turns one recipe entry into a job that writes a skeleton, an atlas description and the atlas
 * picture. rigJobs reads the whole rig when the job is made, checking bones, animation targets and
 * slot names, so a mistake there shows up before any rendering. The job keeps its own copy of the
 * parsed rig. When it runs, bakeRig renders the slots that have a picture, packs them and writes
 * the three files.
 */
#include "tools/bake/rig/RigJobs.h"

#include "tools/bake/picture/Encode.h"
#include "tools/bake/rig/Atlas.h"
#include "tools/bake/rig/Slot.h"

namespace bake {
namespace {

struct Rig {
  Bones bones;
  std::vector<Slot> slots;
  Json animations;
};

std::string slotLabel(const std::string& name) {
  return fmt::format("slot \"{}\"", name);
}

// Each track of each animation must name one of the rig's bones. The animation's name goes along
// as the context of the check.
void checkTargets(const Json& animations, const Bones& bones) {
  for (const Json& animation : animations) {
    within(fmt::format("animation \"{}\"", field<std::string>(animation, "name")), [&] {
      for (const Json& track : listField(animation, "tracks")) {
        bones.require(field<std::string>(track, "target"));
      }
    });
  }
}

Rig readRig(const Path& file, Sheets& sheets) {
  const Json written = readJson(file);
  allowFields(written, {"sheet", "origin", "bones", "slots", "animations"});
  // The bones come first, because the animation tracks and the slots are both checked against
  // them.
  Rig rig{Bones(written), {}, listField(written, "animations")};
  checkTargets(rig.animations, rig.bones);

  // A copy, because the rig's sheet may be written into it below.
  for (Json fields : listField(written, "slots")) {
    const auto name = field<std::string>(fields, "name");
    if (std::ranges::find(rig.slots, name, &Slot::name) != rig.slots.end()) {
      throw Error("two slots are named \"{}\"", name);
    }
    // The rig's sheet is only a default: a slot that names its own keeps it.
    if (written.contains("sheet") && !fields.contains("sheet")) {
      fields["sheet"] = written.at("sheet");
    }
    // The slot is read with the rig file's folder, not that of the recipe entry.
    const Entry entry{fields, file.parent_path(), sheets};
    rig.slots.push_back(within(slotLabel(name), [&] { return readSlot(entry, rig.bones); }));
  }
  return rig;
}

// Matches by position: atlas.regions[i] has to be the place of the picture named names[i].
Json describe(const Atlas& atlas, const std::vector<std::string>& names, const std::string& image) {
  Json regions = Json::object();
  for (size_t index = 0; index < names.size(); ++index) {
    const Atlas::Region& region = atlas.regions[index];
    regions[names[index]] = {region.left, region.top, region.width, region.height};
  }
  const Json page{{"image", image}, {"regions", regions}};
  return {{"pages", Json::array({page})}};
}

/// `files` are the skeleton, the atlas and its picture, which will be named `image`.
void bakeRig(const Rig& rig, const Paths& files, const std::string& image) {
  Json slots = Json::array();
  std::vector<std::string> names;
  std::vector<Bitmap> pictures;
  for (const Slot& slot : rig.slots) {
    slots.push_back({{"name", slot.name}, {"bone", slot.bone}});
    // A slot without a picture is still listed with its bone, but gets no attachment and no region
    // in the atlas.
    if (slot.picture) {
      within(slotLabel(slot.name), [&] {
        Picture::Rendering rendering = slot.picture->render();
        // Uses the rendering's box, not the bitmap, so swapping a clear bitmap for one pixel below
        // does not change the size of the attachment.
        slots.back()["attachment"] = slot.attachment(rendering.box, rig.bones);
        names.push_back(slot.name);
        // Many slots wait empty for what the game puts there, and one pixel stretches to any size.
        const bool isClear = std::ranges::all_of(rendering.bitmap.pixels(), [](uint32_t pixel) { return pixel == 0; });
        pictures.push_back(isClear ? Bitmap(1, 1) : std::move(rendering.bitmap));
      });
    }
  }
  const Atlas atlas = pack(pictures);
  writeFile(files[0], Json{{"bones", rig.bones.listed()}, {"slots", slots}, {"animations", rig.animations}}.dump());
  writeFile(files[1], describe(atlas, names, image).dump());
  writePicture(files[2], atlas.page);
}

}  // namespace

Jobs rigJobs(const Entry& entry) {
  allowFields(entry.fields, {"rig", "out"});
  const Path file = entry.file("rig");
  const auto out = field<std::string>(entry.fields, "out");
  const Rig rig = within(file.string(), [&] { return readRig(file, entry.sheets); });

  // A change to the rig's inputs covers the rig file and the sheets of its pictures. A sheet that
  // two slots use is listed twice.
  Paths inputs{file};
  for (const Slot& slot : rig.slots) {
    if (slot.picture) {
      std::ranges::copy(slot.picture->sheets(), std::back_inserter(inputs));
    }
  }
  // Captures copies, since the job runs after this function has returned. The image is named
  // without its folder: an out of "a/hero" gives "hero.png".
  const auto make = [rig, file, image = Path(out + ".png").filename().string()](const Paths& files) {
    within(file.string(), [&] { bakeRig(rig, files, image); });
  };
  // bakeRig picks its files by position, so this order has to stay skeleton, atlas, picture.
  return {{inputs, {out + ".json", out + ".atlas", out + ".png"}, make}};
}

}  // namespace bake
