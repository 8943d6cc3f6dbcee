// Journeys that let stickers go near the edges of the garment or the card that they are put on.
#pragma once

#include "tests/journeys/JourneyTest.h"

namespace velmaroth {

class StickerJourney : public JourneyTest {
 protected:
  /// Lets new stickers go, each put on by the script, with their middles a little inside and a little outside each
  /// edge that the mask draws on the four lines from where a new one lands to the window's edges. Each must stay where
  /// the mask has the garment or card under its middle, and go everywhere else.
  void letGoNearEveryEdge(const std::string& putOne);

  /// Of a point of the world, as the driver takes it.
  static std::string inDesign(Vec2 point);
};

}  // namespace velmaroth
