/*
 * Loads an atlas file and a skeleton file into one model, then answers where an attachment's
 * vertices lie and whether a slot's picture is solid at a point. The atlas comes first, because
 * attachments look up their regions in it by name. Bones, slots, skins and clips follow in that
 * order, since each refers by name to what was read before it. The finished parts hold plain
 * pointers into the vector of bones, while regions share ownership of their pages, so the atlas
 * map can go once loading ends.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/ClipReader.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

// Triangles store their corners in 16 bits, so 65535 is the highest vertex they can name.
constexpr std::size_t kMostVertices = 65536;

using Atlas = std::map<std::string, AtlasRegion>;

/// Gives nothing when a page's picture does not load, which the texture cache has reported.
std::optional<Atlas> readAtlas(const json::Value& file, const std::filesystem::path& folder) {
  Atlas atlas;
  for (const json::Value& entry : json::list(file, "pages")) {
    const std::string image = json::text(entry, "image");
    Texture2D* texture = TextureCache::getInstance().requireImage(folder / image);
    if (!texture) return {};
    const auto page = std::make_shared<AtlasPage>(AtlasPage{image, texture});
    // Turns pixels into fractions of the picture: in one of 200 by 100, the box [50, 25, 100, 50]
    // runs from (0.25, 0.25) to (0.75, 0.75).
    const auto toUv = [size = texture->getContentSize()](Vec2 pixel) {
      return Vec2{pixel.x / size.width, pixel.y / size.height};
    };
    for (const auto& [name, box] : entry.at("regions").items()) {
      const Vec2 corner = json::pair(box);
      const Vec2 extent{json::number(box.at(2)), json::number(box.at(3))};
      // Region names are shared by all pages, so a name that comes again replaces the earlier
      // region.
      atlas[name] = {page, {toUv(corner), toUv(corner + extent)}};
    }
  }
  return atlas;
}

std::vector<Vec2> readPoints(const json::Value& object, const char* key) {
  const auto& numbers = json::list(object, key);
  std::vector<Vec2> points;
  // Testing `i + 1` keeps an empty list from wrapping below zero, and leaves out an odd last
  // number: [1, 2, 3] gives only (1, 2).
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    points.push_back({json::number(numbers[i]), json::number(numbers[i + 1])});
  }
  return points;
}

// Serves a single load. The two lists of names run parallel to the skeleton's bones and slots, so
// the place of a name is also the place of its part.
class SkeletonReader final {
 public:
  SkeletonReader(Skeleton& skeleton, const Atlas& atlas) : _skeleton(skeleton), _atlas(atlas) {}

  void read(const json::Value& file) {
    // Children, slots and influences keep the addresses of bones, so the room is taken before the
    // first one is added: growing the vector later would leave those pointers dangling.
    _skeleton.bones.reserve(json::list(file, "bones").size());
    for (const json::Value& bone : json::list(file, "bones")) readBone(bone);
    if (_skeleton.bones.empty()) throw json::Invalid("a skeleton needs a bone");
    for (const json::Value& slot : json::list(file, "slots")) readSlot(slot);
    if (file.contains("skins")) {
      for (const auto& [name, skin] : file.at("skins").items()) _skeleton.skins[name] = readSkin(skin);
    }
    // `_boneNames` has the order of `bones`, which lets a track's target serve as an index into
    // them.
    _skeleton.clips = readClips(file, _boneNames);
  }

 private:
  SkeletonBone& bone(const std::string& name) { return _skeleton.bones[indexOfName(_boneNames, name)]; }

  void readBone(const json::Value& object) {
    const std::string parent = json::text(object, "parent");
    const Pose setup = readPose(object);
    // The parent is looked up before this bone's own name is listed, so a parent must stand
    // earlier in the file. That order is what lets one pass compute all world transforms.
    _skeleton.bones.push_back({json::text(object, "name"), parent.empty() ? nullptr : &bone(parent), setup, setup, {}});
    _boneNames.push_back(_skeleton.bones.back().name);
  }

  void readSlot(const json::Value& object) {
    Slot slot{.name = json::text(object, "name"), .bone = &bone(json::text(object, "bone"))};
    if (object.contains("attachment")) slot.attachment = readAttachment(object.at("attachment"), *slot.bone);
    _slotNames.push_back(slot.name);
    _skeleton.slots.push_back(std::move(slot));
  }

  SkeletonSkin readSkin(const json::Value& object) {
    SkeletonSkin skin;
    for (const auto& [slot, attachment] : object.items()) {
      // An attachment in a skin follows the bone of the slot it is meant for, so the slots must
      // have been read already.
      skin[slot] = readAttachment(attachment, *_skeleton.slots[indexOfName(_slotNames, slot)].bone);
    }
    return skin;
  }

  Attachment readAttachment(const json::Value& object, const SkeletonBone& slotBone) {
    const auto region = _atlas.find(json::text(object, "region"));
    if (region == _atlas.end()) throw json::Invalid("the atlas has no region \"" + json::text(object, "region") + '"');
    // The presence of "uvs" alone tells a mesh from a region. Neither reader sets the atlas
    // region, which is copied in afterwards.
    Attachment attachment = object.contains("uvs") ? readMesh(object, slotBone) : readRegion(object, slotBone);
    attachment.region = region->second;
    return attachment;
  }

  static Attachment readRegion(const json::Value& object, const SkeletonBone& slotBone) {
    const Affine place = Affine::from(json::pair(object, "centre", {}), json::number(object, "rotation", 0),
                                      json::pair(object.at("size")));
    // The order must match `Attachment::Corner`, by which the corners are later picked out.
    Attachment attachment{.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, .triangles = {0, 1, 2, 2, 3, 0}};
    for (const Vec2 uv : attachment.uvs) {
      // A unit square around zero is scaled, turned and moved by `place`. Texture fractions run
      // down while y runs up, hence the swapped subtraction: uv (0, 1) becomes (-0.5, -0.5), which
      // for a size of 40 by 20 without turn or centre is (-20, -10), the bottom left.
      attachment.influences.push_back(
          {attachment.influences.size(), &slotBone, place.apply({uv.x - 0.5f, 0.5f - uv.y}), 1});
    }
    return attachment;
  }

  Attachment readMesh(const json::Value& object, const SkeletonBone& slotBone) {
    const bool weighted = object.contains("weights");
    Attachment mesh{.kind = weighted ? Attachment::Kind::WeightedMesh : Attachment::Kind::Mesh,
                    .uvs = readPoints(object, "uvs")};
    const std::size_t count = mesh.getVertexCount();
    const auto points = readPoints(object, "vertices");
    const auto& weights = json::list(object, "weights");
    if (count > kMostVertices || count != (weighted ? weights.size() : points.size())) {
      throw json::Invalid("a mesh needs one pair of uvs for each vertex");
    }
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
      if (!weighted) {
        mesh.influences.push_back({vertex, &slotBone, points[vertex], 1});
        continue;
      }
      // Each entry is a bone's name, the point in that bone's space and the weight, which is taken
      // as it stands.
      for (const json::Value& entry : weights[vertex]) {
        mesh.influences.push_back({vertex,
                                   &bone(entry.at(0).get<std::string>()),
                                   {json::number(entry.at(1)), json::number(entry.at(2))},
                                   json::number(entry.at(3))});
      }
    }
    for (const json::Value& corner : json::list(object, "triangles")) {
      const float index = json::number(corner);
      // Tested before the cast, since converting a float that does not fit the integer is
      // undefined. The limit on `count` ensures that an accepted index fits 16 bits.
      if (index < 0 || index >= static_cast<float>(count)) throw json::Invalid("a triangle names no vertex");
      mesh.triangles.push_back(static_cast<std::uint16_t>(index));
    }
    if (mesh.triangles.size() % 3 != 0) throw json::Invalid("a triangle needs three vertices");
    return mesh;
  }

  Skeleton& _skeleton;
  const Atlas& _atlas;
  std::vector<std::string> _boneNames;
  std::vector<std::string> _slotNames;
};

}  // namespace

// Needs the bones' `world` to be up to date and room for every vertex. The points start from zero
// because influences are summed: weights 0.25 and 0.75 on bones that put a vertex at (0, 0) and
// (8, 0) give (6, 0).
void Attachment::computeWorldVertices(std::span<Vec2> points) const {
  std::ranges::fill(points.first(getVertexCount()), Vec2{});
  for (const Influence& influence : influences) {
    points[influence.vertex] += influence.bone->world.apply(influence.point) * influence.weight;
  }
}

bool Slot::showsBodyAt(Vec2 point) const {
  if (!attachment || attachment->kind != Attachment::Kind::Region || !attachment->region.page) return false;
  const Texture2D* texture = attachment->region.page->texture;
  // The point as fractions of the picture, across from the left and down from the top.
  const Vec2 across = corners.topRight - corners.topLeft;
  const Vec2 down = corners.bottomLeft - corners.topLeft;
  const Vec2 offset = point - corners.topLeft;
  const auto cross = [](Vec2 first, Vec2 second) { return first.x * second.y - first.y * second.x; };
  const float area = cross(across, down);
  // No area means that the corners were not yet noted or the picture has collapsed to a line; the
  // division below needs it to be nonzero.
  if (!texture || area == 0) return false;
  // Solves offset = across * x + down * y, so turned and skewed pictures work too. With across
  // (20, 0), down (0, -10) and offset (5, -2) the area is -200, and the fractions are -50 / -200 =
  // 0.25 and -40 / -200 = 0.2.
  const Vec2 fractions{cross(offset, down) / area, cross(across, offset) / area};
  if (fractions.x < 0 || fractions.x > 1 || fractions.y < 0 || fractions.y > 1) return false;
  // Mirrored just as drawing does it, so that the test agrees with what is seen.
  const UvRect uv = flippedY ? attachment->region.uv.flippedY() : attachment->region.uv;
  return texture->isSolidAt(uv.at(fractions));
}

std::unique_ptr<Skeleton> Skeleton::load(const std::string& skeletonPath, const std::string& atlasPath) {
  std::optional<Atlas> atlas;
  const auto folder = std::filesystem::path(atlasPath).parent_path();
  json::read(atlasPath, [&](const json::Value& file) { atlas = readAtlas(file, folder); });
  // Covers both an atlas file that could not be read and a page whose picture did not load, since
  // either leaves `atlas` empty.
  if (!atlas) return nullptr;
  auto skeleton = std::make_unique<Skeleton>();
  const auto read = [&](const json::Value& file) { SkeletonReader(*skeleton, *atlas).read(file); };
  // On failure the half-filled skeleton is destroyed here. On success only the owning pointer
  // moves, so the addresses of the bones hold.
  return json::read(skeletonPath, read) ? std::move(skeleton) : nullptr;
}

}  // namespace velmaroth
