/*
 * Boils a picture's alpha down to two tables when it is built: a coarse grid of cells that hold
 * any ink, and one bit for each pixel that is nearly opaque. trim() searches the grid to shrink a
 * box before drawing, and isSolidAt() looks up a single bit. Neither goes back to the image.
 */
#include "engine/graphics/InkMap.h"

#include <algorithm>
#include <array>

namespace velmaroth {
namespace {

constexpr int kCell = 16;    // pixels
constexpr float kReach = 4;  // pixels; how far filtering spreads ink, also that of a smaller copy
constexpr std::size_t kWordBits = 64;

// Rounds up, so that a partial cell at the edge counts: 17 pixels need 2 cells.
int cellsFor(int pixels) {
  return (pixels + kCell - 1) / kCell;
}

// Limits the value before the cast, so a place outside the picture lands in the nearest edge cell.
int cellAt(float pixel, int cells) {
  return pixel > 0 ? static_cast<int>(std::min(pixel / kCell, static_cast<float>(cells - 1))) : 0;
}

}  // namespace

InkMap::InkMap(const Image& image)
    : _pixels{static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight())},
      _columns(cellsFor(image.getWidth())),
      _rows(cellsFor(image.getHeight())),
      _cells(static_cast<std::size_t>(_columns) * _rows),
      _solid((image.getPixels().size() + kWordBits - 1) / kWordBits) {
  const int width = image.getWidth();
  for (int row = 0; row < image.getHeight(); ++row) {
    for (int left = 0; left < width; left += kCell) {
      std::uint8_t& cell = _cells[row / kCell * _columns + left / kCell];
      if (cell != 0) continue;
      for (const Color4B& pixel : image.getPixels().subspan(row * width + left, std::min(kCell, width - left))) {
        // The alphas are merged by OR, so a cell stays 0 only if all its pixels are fully clear.
        cell |= pixel.a;
      }
    }
  }
  // Packed by hand, a word at a time: a bit at a time through a vector of bools takes twice as long.
  const auto pixels = image.getPixels();
  for (std::size_t first = 0; first < pixels.size(); first += kWordBits) {
    std::uint64_t word = 0;
    const std::size_t count = std::min(kWordBits, pixels.size() - first);
    for (std::size_t bit = 0; bit < count; ++bit) {
      word |= static_cast<std::uint64_t>(pixels[first + bit].a >= kSolidAlpha) << bit;
    }
    _solid[first / kWordBits] = word;
  }
}

std::optional<Rect> InkMap::trim(const Rect& box) const {
  if (_cells.empty()) return box;
  const Vec2 reach{kReach, kReach};
  const Vec2 from = _pixels.at(box.origin) - reach;
  // The search reaches 4 pixels past the box, since filtering can draw in ink from just outside
  // it.
  const Vec2 to = _pixels.at({box.maxX(), box.maxY()}) + reach;
  const int firstColumn = cellAt(from.x, _columns);
  const int lastColumn = cellAt(to.x, _columns);
  const int lastRow = cellAt(to.y, _rows);

  int left = _columns, top = _rows, right = -1, bottom = -1;
  for (int row = cellAt(from.y, _rows); row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (_cells[row * _columns + column] == 0) continue;
      left = std::min(left, column);
      right = std::max(right, column);
      top = std::min(top, row);
      // Rows are visited in rising order, so the latest one with ink is the lowest.
      bottom = row;
    }
  }
  if (bottom < 0) return {};
  const auto toUv = [this](float x, float y) { return Vec2{x / _pixels.width, y / _pixels.height}; };
  // With ink only in column 1 of a picture 64 pixels wide, the kept part runs from pixel 12 to 36,
  // so u goes from 0.1875 to 0.5625. The intersection keeps the margin from growing past the box
  // asked for.
  return box.intersection(Rect::around(std::array{toUv(left * kCell - kReach, top * kCell - kReach),
                                                  toUv((right + 1) * kCell + kReach, (bottom + 1) * kCell + kReach)}));
}

bool InkMap::isSolidAt(Vec2 uv) const {
  if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return false;
  if (_solid.empty()) return false;
  const auto width = static_cast<int>(_pixels.width);
  const Vec2 pixel = _pixels.at(uv);
  // A coordinate of exactly 1 would give the column after the last, hence the clamp.
  const int column = std::clamp(static_cast<int>(pixel.x), 0, width - 1);
  const int row = std::clamp(static_cast<int>(pixel.y), 0, static_cast<int>(_pixels.height) - 1);
  const std::size_t index = static_cast<std::size_t>(row) * width + column;
  return ((_solid[index / kWordBits] >> (index % kWordBits)) & 1) != 0;
}

}  // namespace velmaroth
