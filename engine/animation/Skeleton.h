// The parts of a skeletal model: bones, the slots that hang on them, and the pictures that slots show.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/animation/Clip.h"
#include "engine/graphics/Renderer.h"

namespace velmaroth {

struct AtlasPage {
  std::string name;
  RefPtr<Texture2D> texture;
};

/// A part of a page. A page lives for as long as a region or an atlas holds it.
struct AtlasRegion {
  std::shared_ptr<const AtlasPage> page;
  UvRect uv;
};

struct SkeletonBone {
  std::string name;
  const SkeletonBone* parent = nullptr;
  Pose setup;
  Pose pose;     ///< nothing resets it: what the game sets stays, unless an animation keys it
  Affine world;  ///< into the skeleton node's space
};

/// A picture stretched over triangles whose corners follow bones.
struct Attachment {
  enum class Kind { Region, Mesh, WeightedMesh };
  struct Influence {
    std::size_t vertex;
    const SkeletonBone* bone;
    Vec2 point;  ///< in the bone's space
    float weight;
  };
  /// The order of a region's four vertices.
  enum Corner { kBottomLeft, kTopLeft, kTopRight, kBottomRight };

  std::size_t getVertexCount() const { return uvs.size(); }
  /// Fills the first `getVertexCount` points, in the skeleton node's space.
  void computeWorldVertices(std::span<Vec2> points) const;

  Kind kind = Kind::Region;
  AtlasRegion region;     ///< the attachment's own, so the game may point it elsewhere
  std::vector<Vec2> uvs;  ///< of each vertex, across the region
  std::vector<Influence> influences;
  std::vector<std::uint16_t> triangles;
};

struct Slot {
  struct Corners {
    Vec2 topLeft, bottomLeft, topRight, bottomRight;

    /// The upright box around all four.
    Rect getBox() const { return Rect::around(std::array{topLeft, topRight, bottomLeft, bottomRight}); }
  };

  std::string name;
  SkeletonBone* bone = nullptr;
  std::optional<Attachment> attachment;
  float alpha = 1;
  bool flippedY = false;  ///< draws the picture mirrored vertically
  /// Of a region attachment as it was last drawn or brought up to date, whatever its alpha, plus the skeleton node's
  /// position.
  Corners corners;

  /// Whether the solid body of the picture of its region attachment lies at the point, given in the space of `corners`:
  /// not clear there, nor only a glow or a shadow. The other kinds of attachment are not known by their corners, and
  /// show nowhere here.
  bool showsBodyAt(Vec2 point) const;
};

/// Attachments by slot name.
using SkeletonSkin = std::map<std::string, Attachment, std::less<>>;

struct Skeleton {
  /// A missing or broken file is reported and gives null.
  static std::unique_ptr<Skeleton> load(const std::string& skeletonPath, const std::string& atlasPath);

  std::vector<SkeletonBone> bones;  ///< parents first; never resized, since everything points into it
  std::vector<Slot> slots;          ///< in drawing order
  std::map<std::string, SkeletonSkin, std::less<>> skins;
  std::vector<Clip> clips;
};

}  // namespace velmaroth
