// Puts pictures on the slots of a skeletal model, shows and hides slots, and tests points against them.
#pragma once

#include <functional>
#include <optional>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

/// A null skeleton, slot or texture, or a name that the skeleton lacks, changes nothing.
class SpineUtils final {
 public:
  /// The slot shows the whole picture, stretched over its attachment.
  static void changeDisplay(SkeletonAnimation* skeleton, const std::string& slotName, Texture2D* texture);
  /// A picture that does not load is reported.
  static void changeDisplay(SkeletonAnimation* skeleton, const std::string& slotName, const std::string& imagePath);
  /// For the texture of a render texture, whose rows run from the bottom.
  static void changeDisplayByRendertextrure(SkeletonAnimation* skeleton, const std::string& slotName,
                                            Texture2D* texture);
  static void changeSkin(SkeletonAnimation* skeleton, const std::string& skinName, const std::string& slotName);
  /// A hidden slot keeps its picture and its corners.
  static void slotShow(SkeletonAnimation* skeleton, const std::string& slotName, bool show);

  /// Whether the point lies strictly inside the slot as it was last drawn.
  static bool isPointInSlot(const Slot* slot, Vec2 point);
  /// Counts one when a ray from `point` to the right crosses the edge. The edge's lower end does not belong to it.
  static void isCross(Vec2 from, Vec2 to, Vec2 point, int* count);
  /// The side of the square that a fingertip covers, in points.
  static constexpr float kFingertip = 30;
  /// Where a fingertip can be laid wholly on the solid body of the slot's picture, not on its glow or its shadow,
  /// and wholly where `isFree` holds: of such squares' centres, a couple of points apart, the one nearest `near`;
  /// none when there is none. All in the space of its corners, which the caller brings up to date.
  static std::optional<Vec2> findFingerHold(const Slot* slot, Vec2 near, const std::function<bool(Vec2)>& isFree);
  /// The same within an area, wherever `isGood` holds.
  static std::optional<Vec2> findFingerHold(const Rect& area, Vec2 near, const std::function<bool(Vec2)>& isGood);

  static std::shared_ptr<const AtlasPage> copyAtlasPage(Texture2D* texture);
  /// The region becomes the whole of the page.
  static void setAtlasRegion(AtlasRegion& region, std::shared_ptr<const AtlasPage> page);

  /// The textures that have been put on slots, each once.
  static const std::vector<RefPtr<Texture2D>>& getDisplayTexs() { return _displayTexs; }
  /// Lets go of those that nothing else holds, the texture cache aside.
  static void dropUnusedDisplayTexs();
  static void clearDisplayTexs() { _displayTexs.clear(); }

  // A skeleton carries no nodes, so these do nothing.
  static void addDisplayToBone(SkeletonAnimation* /*skeleton*/, const std::string& /*name*/, Sprite* /*sprite*/) {}
  static void addDisplayToSlot(SkeletonAnimation* /*skeleton*/, const std::string& /*name*/, Sprite* /*sprite*/) {}
  static void addRTDisplayToSlot(SkeletonAnimation* /*skeleton*/, const std::string& /*name*/, Sprite* /*sprite*/) {}

 private:
  static std::vector<RefPtr<Texture2D>> _displayTexs;
};

}  // namespace velmaroth
