#include <gtest/gtest.h>

#include "desktop/WindowFit.h"

namespace velmaroth::desktop {
namespace {

// The room that a 1280x1024 display leaves inside a frame 2 pixels wider and 25 taller than the window.
constexpr Size kRoom{1278, 999};

TEST(WindowFitTest, AnAskedSizeIsKeptWhenItFitsAndElseShrunkToTheRoomInItsShape) {
  const struct {
    Size asked;
    Size room;
    Size window;
  } cases[] = {
      {{640, 960}, kRoom, {640, 960}},         // fits
      {{1278, 999}, kRoom, {1278, 999}},       // fits to the pixel
      {{540, 1200}, kRoom, {449, 999}},        // too tall
      {{640, 1000}, kRoom, {639, 999}},        // a pixel too tall
      {{2000, 600}, kRoom, {1278, 383}},       // too wide
      {{4000, 4000}, kRoom, {999, 999}},       // far too big
      {{8192, 8192}, {800, 600}, {600, 600}},  // far too big for a small display
      {{64, 8192}, kRoom, {64, 999}},          // too thin to shrink: it keeps the smallest side
      {{8192, 64}, kRoom, {1278, 64}},         // and too flat
      {{640, 960}, {40, 30}, {64, 64}},        // a room smaller than any window
  };
  for (const auto& [asked, room, window] : cases) {
    EXPECT_EQ(fitInRoom(asked, room), window)
        << asked.width << "x" << asked.height << " in " << room.width << "x" << room.height;
  }
}

TEST(WindowFitTest, TheDesignsShapeIsMadeAsLargeAsTheRoomAllows) {
  const struct {
    Size room;
    Size window;
  } cases[] = {
      {kRoom, {666, 999}},           // the height meets the room's edge
      {{600, 2000}, {600, 900}},     // the width does
      {{640, 960}, {640, 960}},      // the room has the design's shape
      {{3000, 2000}, {1333, 2000}},  // larger than the design
  };
  for (const auto& [room, window] : cases) {
    EXPECT_EQ(largestOfShape({640, 960}, room), window) << "in " << room.width << "x" << room.height;
  }
}

}  // namespace
}  // namespace velmaroth::desktop
