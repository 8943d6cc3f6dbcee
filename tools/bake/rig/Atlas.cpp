/*
 * Packs pictures onto one page, leaving a frame around each. arrange() tries shelve() at many
 * shelf widths and keeps the cheapest result that fits; pack() then makes the page and paste()
 * fills each region and its frame. Regions exclude the frame and keep the order of the pictures,
 * though the shelves are filled in another.
 */
#include "tools/bake/rig/Atlas.h"

#include <numeric>
#include <optional>

#include "tools/bake/Error.h"
#include "tools/bake/picture/Picture.h"

namespace bake {
namespace {

constexpr int kFrame = 2;
constexpr int kWidthStep = 64;

struct Arrangement {
  std::vector<Atlas::Region> regions;
  // Starts at 1, so that an empty list still gives a page with a pixel.
  int width = 1;
  int height = 1;

  [[nodiscard]] bool fits() const { return std::max(width, height) <= kLargestSide; }

  /// Least for a small, squarish page.
  [[nodiscard]] int cost() const { return width + height; }
};

/// Stands the pictures on shelves, the tallest first.
Arrangement shelve(const std::vector<Bitmap>& pictures, int shelfWidth) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first, so the first picture on a shelf sets its height. A stable sort keeps pictures
  // of equal height in their given order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return pictures[a].height() > pictures[b].height(); });

  Arrangement result{std::vector<Atlas::Region>(pictures.size())};
  int left = 0;
  int top = 0;
  for (const size_t index : order) {
    const Bitmap& picture = pictures[index];
    // Without `left > 0`, a picture wider than the shelf would open a new one in vain. It gets a
    // shelf to itself, and fits() judges the width that results.
    if (left > 0 && left + picture.width() + 2 * kFrame > shelfWidth) {
      left = 0;
      top = result.height;
    }
    result.regions[index] = {left + kFrame, top + kFrame, picture.width(), picture.height()};
    left += picture.width() + 2 * kFrame;
    result.width = std::max(result.width, left);
    result.height = std::max(result.height, top + picture.height() + 2 * kFrame);
  }
  return result;
}

Arrangement arrange(const std::vector<Bitmap>& pictures) {
  std::optional<Arrangement> best;
  for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
    Arrangement tried = shelve(pictures, width);
    // Pictures of 60 x 40 and 30 x 20 make a 64 x 68 page on shelves of 64, cost 132, but a 98 x
    // 44 page on shelves of 128, cost 142, so the first is kept. On a tie the narrower shelf
    // stays.
    if (tried.fits() && (!best || tried.cost() < best->cost())) {
      best = std::move(tried);
    }
  }
  if (!best) {
    throw Error("the slots do not fit on a page of {0} x {0} pixels", kLargestSide);
  }
  return *best;
}

void paste(Bitmap& page, const Atlas::Region& region, const Bitmap& picture) {
  for (int y = -kFrame; y < region.height + kFrame; ++y) {
    for (int x = -kFrame; x < region.width + kFrame; ++x) {
      page.at(region.left + x, region.top + y) =
          picture.at(std::clamp(x, 0, region.width - 1), std::clamp(y, 0, region.height - 1));
    }
  }
}

}  // namespace

Atlas pack(const std::vector<Bitmap>& pictures) {
  Arrangement arrangement = arrange(pictures);
  Atlas atlas{Bitmap(arrangement.width, arrangement.height), std::move(arrangement.regions)};
  for (size_t index = 0; index < pictures.size(); ++index) {
    paste(atlas.page, atlas.regions[index], pictures[index]);
  }
  return atlas;
}

}  // namespace bake
