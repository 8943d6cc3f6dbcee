/*
 * Changes what single slots of a skeleton show by writing to their attachment, region, alpha or
 * flip flag, and answers geometric questions about the corners that a slot was last drawn with.
 * The textures put on slots are kept in one static list shared by all skeletons, which is swept at
 * each change of picture. The hit test counts edge crossings, while the search for a finger hold
 * samples a grid and sums it up, so that each candidate square costs the same whatever its size.
 */
#include "Classes/component/SpineUtils.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

Slot* findSlot(SkeletonAnimation* skeleton, const std::string& name) {
  return skeleton ? skeleton->findSlot(name) : nullptr;
}

}  // namespace

std::vector<RefPtr<Texture2D>> SpineUtils::_displayTexs;

void SpineUtils::dropUnusedDisplayTexs() {
  std::erase_if(_displayTexs, [](const RefPtr<Texture2D>& texture) {
    // The list itself holds one reference and the cache, if it has the texture, another. A cached
    // texture with a count of 2 is therefore unused, while a count of 3 means that something else
    // still needs it.
    const int keepers = TextureCache::getInstance().holds(*texture) ? 2 : 1;
    return texture->getReferenceCount() <= keepers;
  });
}

void SpineUtils::changeDisplay(SkeletonAnimation* skeleton, const std::string& slotName, Texture2D* texture) {
  if (!texture) return;
  auto page = copyAtlasPage(texture);
  // The sweep comes before the search, so that a texture it has just let go is entered again, and
  // one that is still listed is not entered twice.
  dropUnusedDisplayTexs();
  if (std::ranges::find(_displayTexs, texture, &RefPtr<Texture2D>::get) == _displayTexs.end()) {
    _displayTexs.emplace_back(texture);
  }

  Slot* slot = findSlot(skeleton, slotName);
  if (!slot) return;
  if (!slot->attachment) {
    logLine("==== attachment is nullptr ====");
    return;
  }
  setAtlasRegion(slot->attachment->region, std::move(page));
}

void SpineUtils::changeDisplay(SkeletonAnimation* skeleton, const std::string& slotName, const std::string& imagePath) {
  changeDisplay(skeleton, slotName, TextureCache::getInstance().requireImage(imagePath));
}

void SpineUtils::changeDisplayByRendertextrure(SkeletonAnimation* skeleton, const std::string& slotName,
                                               Texture2D* texture) {
  changeDisplay(skeleton, slotName, texture);
  // Without a texture the slot still shows its former picture, which must not be turned over.
  if (Slot* slot = findSlot(skeleton, slotName); slot && texture) slot->flippedY = true;
}

void SpineUtils::changeSkin(SkeletonAnimation* skeleton, const std::string& skinName, const std::string& slotName) {
  const SkeletonSkin* skin = skeleton ? skeleton->findSkin(skinName) : nullptr;
  Slot* slot = findSlot(skeleton, slotName);
  if (!skin) {
    logLine("not found skin named : %s!", skinName);
  } else if (!slot) {
    logLine("not found slot named : %s!", slotName);
  } else if (!skin->contains(slotName)) {
    logLine("not found attachment in skin named : %s!", skinName);
  } else {
    // Only this slot takes its attachment from the skin; the other slots keep theirs.
    slot->attachment = skin->at(slotName);
  }
}

void SpineUtils::slotShow(SkeletonAnimation* skeleton, const std::string& slotName, bool show) {
  if (Slot* slot = findSlot(skeleton, slotName)) slot->alpha = show ? 1 : 0;
}

bool SpineUtils::isPointInSlot(const Slot* slot, Vec2 point) {
  if (!slot) return false;
  const std::array outline{slot->corners.topLeft, slot->corners.topRight, slot->corners.bottomRight,
                           slot->corners.bottomLeft};
  const Rect box = slot->corners.getBox();
  // Points on the border of the box are already outside, and most distant points are settled here
  // without the edge test.
  if (point.x <= box.minX() || point.x >= box.maxX() || point.y <= box.minY() || point.y >= box.maxY()) return false;
  int crossings = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    isCross(outline[i], outline[(i + 1) % outline.size()], point, &crossings);
  }
  // An odd count means inside. In a square from (0, 0) to (10, 10), the ray from (4, 5) meets only
  // the right edge, which gives 1.
  return crossings % 2 == 1;
}

void SpineUtils::isCross(Vec2 from, Vec2 to, Vec2 point, int* count) {
  // Taking the upper end but not the lower keeps a corner where the outline passes on upwards from
  // counting twice. A level edge always returns here, so the division below never has a zero
  // divisor.
  if (point.y <= std::min(from.y, to.y) || point.y > std::max(from.y, to.y)) return;
  // The x of the edge at the height of the point: from (0, 0) to (10, 20), a point at y = 5 gives
  // 2.5, and counts if its x is at most that.
  const float edgeX = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
  if (point.x <= edgeX) ++*count;
}

std::optional<Vec2> SpineUtils::findFingerHold(const Slot* slot, Vec2 near, const std::function<bool(Vec2)>& isFree) {
  if (!slot) return std::nullopt;
  // The picture is asked first, so `isFree` is called only for points on the body.
  return findFingerHold(slot->corners.getBox(), near,
                        [slot, &isFree](Vec2 point) { return slot->showsBodyAt(point) && isFree(point); });
}

std::optional<Vec2> SpineUtils::findFingerHold(const Rect& box, Vec2 near, const std::function<bool(Vec2)>& isGood) {
  // The box is cut into cells as wide as a step, each judged at its middle; a fingertip covers a square of them.
  constexpr float kStep = 2;  // points; far finer than a fingertip
  // 30 / 2 gives squares of 15 by 15 cells.
  constexpr auto kSpan = static_cast<std::size_t>(kFingertip / kStep);
  const auto columns = static_cast<std::size_t>(box.size.width / kStep);
  const auto rows = static_cast<std::size_t>(box.size.height / kStep);
  // Parts of a cell are cut off, so a side of 29 points gives 14 cells and no hold, while one of
  // 31 gives 15 and leaves its last point unsearched.
  if (columns < kSpan || rows < kSpan) return std::nullopt;
  const auto pointAt = [&box](float column, float row) { return box.origin + Vec2{column, row} * kStep; };
  // How many of the cells below and to the left of each one, itself included, are good; a row and a column of
  // nothing lead, so that a square's count is four lookups.
  std::vector<int> counts((columns + 1) * (rows + 1));
  // Each row of the table is one longer than the grid, for the leading column of zeros.
  const auto count = [&counts, columns](std::size_t column, std::size_t row) -> int& {
    return counts[row * (columns + 1) + column];
  };
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      const Vec2 point = pointAt(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
      const bool good = isGood(point);
      // The sums to the left and below both contain the block diagonally below, so it is taken off
      // once. Both are ready because rows and columns are filled in rising order.
      count(column + 1, row + 1) =
          static_cast<int>(good) + count(column, row + 1) + count(column + 1, row) - count(column, row);
    }
  }
  constexpr auto kWhole = static_cast<int>(kSpan * kSpan);
  constexpr float kToCentre = kSpan / 2.0f;
  std::optional<Vec2> nearest;
  for (std::size_t row = 0; row + kSpan <= rows; ++row) {
    for (std::size_t column = 0; column + kSpan <= columns; ++column) {
      // The same sum in reverse: the strips left of and below the square are taken off, and the
      // corner that both contain is added back.
      const int good = count(column + kSpan, row + kSpan) - count(column, row + kSpan) - count(column + kSpan, row) +
                       count(column, row);
      const Vec2 centre = pointAt(static_cast<float>(column) + kToCentre, static_cast<float>(row) + kToCentre);
      // All 225 cells must be good. Of centres equally near, the first found stays, which is the
      // one in the lowest row and then furthest left.
      if (good == kWhole && (!nearest || centre.distance(near) < nearest->distance(near))) nearest = centre;
    }
  }
  return nearest;
}

std::shared_ptr<const AtlasPage> SpineUtils::copyAtlasPage(Texture2D* texture) {
  return std::make_shared<const AtlasPage>(AtlasPage{"SelfAtlasPage", texture});
}

void SpineUtils::setAtlasRegion(AtlasRegion& region, std::shared_ptr<const AtlasPage> page) {
  region = {std::move(page), UvRect{}};
}

}  // namespace velmaroth
