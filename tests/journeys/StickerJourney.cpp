/*
 * Drags new stickers to both sides of the mask's edges and checks that each stays or goes as the
 * mask says for that place. The first sticker gives the landing point, from which the edges are
 * sought and every drag starts. Each round uses the sticker put on before it and ends by putting
 * on the next, so the script must land them all on the same spot.
 */
#include "tests/journeys/StickerJourney.h"

#include "Classes/sprites/NailDecoSprite.h"
#include "engine/core/Format.h"

namespace velmaroth {
namespace {

constexpr float kFromEdge = 10;  // points, on either side

/// Where the mask's area begins or ends on the way from a point to the window's edge: the first point past each change.
std::vector<Vec2> findEdges(const StickerMask& mask, Vec2 from, Vec2 way) {
  std::vector<Vec2> edges;
  bool outside = mask.isOutside(from);
  for (Vec2 point = from + way; playtest::getScreen().contains(point); point = point + way) {
    // Only a change counts, so a walk over a hole notes both where it begins and where it ends.
    if (mask.isOutside(point) == outside) continue;
    outside = !outside;
    edges.push_back(point);
  }
  return edges;
}

}  // namespace

std::string StickerJourney::inDesign(Vec2 point) {
  const Vec2 design = point - playtest::fromDesign({});
  return format("%f,%f", design.x, design.y);
}

void StickerJourney::letGoNearEveryEdge(const std::string& putOne) {
  play(putOne);
  const std::optional<StickerMask> mask = StickerMask::read();
  ASSERT_TRUE(mask);
  const NailDecoSprite* first = find<NailDecoSprite>();
  ASSERT_NE(first, nullptr);
  const Vec2 landing = playtest::centreOf(*first);

  std::vector<Vec2> places;
  for (const Vec2 way : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    for (const Vec2 edge : findEdges(*mask, landing, way)) {
      // An edge is the first point past a change. Walking right with the change between 99 and
      // 100, the places are 90 and 109, equally far from the middle at 99.5.
      for (const float along : {-kFromEdge, kFromEdge - 1}) places.push_back(edge + way * along);
    }
  }
  std::erase_if(places, [](Vec2 place) { return !playtest::getScreen().contains(place); });

  int kept = 0;
  for (const Vec2 place : places) {
    SCOPED_TRACE(format("let go at %.0f,%.0f", place.x, place.y));
    // The drag may destroy the sticker; the weak pointer then turns null, which is how its going
    // is noticed.
    const WeakPtr<NailDecoSprite> sticker = find<NailDecoSprite>();
    ASSERT_NE(sticker.get(), nullptr);
    ASSERT_THAT(playtest::centreOf(*sticker), isNear(landing)) << "the new sticker lands elsewhere";
    play(format("drag %s %s 10\nwait 0.5", inDesign(landing), inDesign(place)));
    const bool onArea = !mask->isOutside(place);
    EXPECT_EQ(sticker != nullptr, onArea) << (onArea ? "it went from the area" : "it stayed off the area");
    if (sticker) {
      EXPECT_THAT(playtest::centreOf(*sticker), isNear(place, 0.5f));
      ++kept;
    }
    play(putOne);
  }
  // Both outcomes must occur, or a mask that is all area or all outside would pass.
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, static_cast<int>(places.size()));
}

}  // namespace velmaroth
