/*
 * Works out window sizes by scaling a shape until one of its sides meets the edge of the room.
 */
#include "desktop/WindowFit.h"

#include <algorithm>
#include <cstdint>

namespace velmaroth::desktop {

Size largestOfShape(Size shape, Size room) {
  // In whole numbers, so that the side that meets the room's edge meets it exactly.
  const auto whole = [](float length) { return static_cast<std::int64_t>(std::lround(length)); };
  // At least 1, because both are divided by below.
  const std::int64_t width = std::max<std::int64_t>(whole(shape.width), 1);
  const std::int64_t height = std::max<std::int64_t>(whole(shape.height), 1);
  const std::int64_t roomWidth = whole(room.width);
  const std::int64_t roomHeight = whole(room.height);
  // Compares the two ratios without dividing. For 640x960 in a room of 1920x1000 it is 1843200
  // against 640000, so the height meets the edge and the width becomes 1000 * 640 / 960 = 666,
  // rounded down to stay inside.
  const bool widthMeetsEdge = roomWidth * height <= roomHeight * width;
  const std::int64_t fittedWidth = widthMeetsEdge ? roomWidth : roomHeight * width / height;
  const std::int64_t fittedHeight = widthMeetsEdge ? roomWidth * height / width : roomHeight;
  const auto side = [](std::int64_t length) {
    return static_cast<float>(std::max<std::int64_t>(length, kSmallestSide));
  };
  return {side(fittedWidth), side(fittedHeight)};
}

Size fitInRoom(Size asked, Size room) {
  if (asked.width <= room.width && asked.height <= room.height) return asked;
  return largestOfShape(asked, room);
}

}  // namespace velmaroth::desktop
