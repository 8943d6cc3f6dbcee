// A node that shows a skeleton and plays its animations on numbered tracks.
#pragma once

#include <deque>

#include "engine/animation/Skeleton.h"
#include "engine/core/Loop.h"
#include "engine/scene/Node.h"

namespace velmaroth {

class SkeletonAnimation final : public Node {
 public:
  /// Given the track's number.
  using Listener = std::function<void(int)>;

  /// A missing or broken file is reported and gives null.
  static SkeletonAnimation* create(const std::string& skeletonPath, const std::string& atlasPath) {
    return make<SkeletonAnimation>(skeletonPath, atlasPath);
  }
  bool init(const std::string& skeletonPath, const std::string& atlasPath);

  // Each of these gives null for a name that the skeleton lacks.
  Slot* findSlot(std::string_view name);
  SkeletonBone* findBone(std::string_view name);
  const SkeletonSkin* findSkin(std::string_view name) const;

  /// Plays at once on an idle track; otherwise when what is queued before it has next reached its end.
  /// An unknown name is logged and gives false.
  bool addAnimation(int track, const std::string& name, Loop loop);
  /// Leaves the bones as they are.
  void clearTrack(int track);
  /// Empty for an idle track.
  std::string getCurrentAnimation(int track) const;

  void setStartListener(Listener listener) { _onStart = std::move(listener); }
  /// Called when an animation leaves its track.
  void setEndListener(Listener listener) { _onEnd = std::move(listener); }
  /// Called each time an animation reaches its end.
  void setCompleteListener(Listener listener) { _onComplete = std::move(listener); }

  void update(float seconds) override;
  /// Brings every bone's `world` up to date with the poses.
  void updateWorldTransforms();
  /// Brings the bones and the corners of the slots up to date with the poses, as drawing does. What is judged between
  /// a move and the next drawing needs it.
  void updateCorners();
  /// Whether the solid body of a shown slot's picture lies at the point, in world space, with the poses as they are
  /// now. Only region attachments are known by their corners.
  bool showsBodyAt(Vec2 worldPoint);
  /// The box around the slots that are shown.
  Rect getLocalBounds() const override;
  /// Readies the pictures of the shown slots for the size at which they are drawn, which their first drawing would
  /// otherwise stop to do.
  void prepareShownPictures();

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void advanceTrack(int track, float seconds);
  std::span<const Vec2> verticesOf(const Attachment& attachment) const;
  /// Those of a region attachment, given its vertices.
  void noteCorners(Slot& slot, std::span<const Vec2> points) const;
  static void prepare(const AtlasRegion& region, std::span<const Vec2> points);

  std::unique_ptr<Skeleton> _skeleton;
  std::map<int, std::deque<Playhead>> _tracks;
  Listener _onStart;
  Listener _onEnd;
  Listener _onComplete;
  // Kept between frames so that drawing allocates nothing.
  mutable std::vector<Vec2> _points;
  std::vector<Vertex> _vertices;
};

}  // namespace velmaroth
