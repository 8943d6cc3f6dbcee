/*
 * Loads four pictures through `PicturesAhead`, at once or in turn, and looks in the texture cache
 * to see which have come in and which are kept. Unused textures are purged before counting where
 * the question is what the loader itself holds.
 */
#include "Classes/component/PicturesAhead.h"
#include "engine/graphics/TextureCache.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

class PicturesAheadTest : public StageTest {
 protected:
  /// How many of the pictures the cache has, whoever holds them: each one loaded since the last `held` counts.
  int asked() const {
    return static_cast<int>(std::ranges::count_if(_pictures, [](const std::string& picture) {
      return TextureCache::getInstance().getTextureForKey(picture) != nullptr;
    }));
  }
  /// How many of the pictures the cache holds, once what nothing else holds has gone.
  int held() const {
    // Changes the shared cache: a picture that nothing else holds is dropped here and no longer
    // counts in a later `asked`.
    TextureCache::getInstance().removeUnusedTextures();
    return asked();
  }

  const std::vector<std::string> _pictures{writePicture("1.png", {8, 8}, kRed), writePicture("2.png", {8, 8}, kGreen),
                                           writePicture("3.png", {8, 8}, kBlue),
                                           writePicture("4.png", {8, 8}, kSolidWhite)};
};

TEST_F(PicturesAheadTest, AllAtOnceComeInTogetherAndStayUntilCleared) {
  PicturesAhead ahead;
  ahead.load(_pictures);
  frame();
  EXPECT_EQ(held(), 4);
  ahead.clear();
  EXPECT_EQ(held(), 0);
}

TEST_F(PicturesAheadTest, InTurnComeInAFrameApartAndStopWhenCleared) {
  PicturesAhead ahead;
  ahead.loadInTurn(_pictures);
  frame();
  EXPECT_EQ(held(), 1);
  frame();
  EXPECT_EQ(held(), 2);
  ahead.clear();
  wait(0.1f);
  EXPECT_EQ(TextureCache::getInstance().getTextureForKey(_pictures[3]), nullptr) << "the rest are not asked for";
  EXPECT_EQ(held(), 0);

  // A cleared loader can be used again, and this time all four come in.
  ahead.loadInTurn(_pictures);
  wait(0.1f);
  EXPECT_EQ(held(), 4);
}

TEST_F(PicturesAheadTest, FromTheNextFrameComeInAFrameLaterAtTheirPaceAndNotAtAllWhenClearedOrGoneBefore) {
  using Pace = PicturesAhead::Pace;
  // Two frames after the call, the first of which loads nothing, all four pictures are in at one
  // pace and a single one at the other.
  for (const auto& [pace, afterTwoFrames] : {std::pair{Pace::AllAtOnce, 4}, std::pair{Pace::InTurn, 1}}) {
    SCOPED_TRACE(pace == Pace::AllAtOnce ? "all at once" : "in turn");
    PicturesAhead ahead;
    ahead.loadFromNextFrame(_pictures, pace);
    ahead.clear();
    {
      PicturesAhead gone;
      gone.loadFromNextFrame(_pictures, pace);
    }
    wait(0.1f);
    // Uses `asked`, since `held` would first purge a picture loaded for nobody and so hide that it
    // was loaded.
    EXPECT_EQ(asked(), 0);

    ahead.loadFromNextFrame(_pictures, pace);
    frame();
    EXPECT_EQ(asked(), 0) << "begun by the frame of the call";
    frame();
    EXPECT_EQ(held(), afterTwoFrames);
    wait(0.1f);
    EXPECT_EQ(held(), 4);
    ahead.clear();
    EXPECT_EQ(held(), 0);
  }
}

}  // namespace
}  // namespace velmaroth
