#include "Classes/GameData.h"
#include "Classes/scene/Letter/LetterShow.h"
#include "Classes/sprites/MoveScaleSprite.h"
#include "Classes/sprites/NailDecoSprite.h"
#include "engine/core/Format.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::Contains;
using testing::Not;

/// Played on a screen of each shape.
class LetterJourney : public JourneyTest, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    launch({.pixels = GetParam()});
    play(R"(
      include to_map.play
      tap @5
      until screen dorvi2.0_noncore_loveletter
      wait 1.5)");
  }

  void pick(const char* tab, int item) { play(format("tap @%s\nwait 1\ntap item:%d", tab, item)); }
  void next() { play("tap @BottomNext\nwait 0.6"); }

  /// Of the sticker that lies at the card's centre.
  template <class Sticker>
  void turnThenDropOffTheCard() {
    const WeakPtr<Sticker> sticker = find<Sticker>();
    ASSERT_NE(sticker.get(), nullptr);
    play(R"(
      down 250,520
      down 330,520 1
      move 350,470 1
      move 250,400 1
      up 1
      up
      wait 0.5)");
    ASSERT_NE(sticker.get(), nullptr);
    EXPECT_NEAR(sticker->getRotation(), 90, 0.1f);
    EXPECT_EQ(sticker->getScale(), 1);

    play("drag 250,520 250,250 10\nwait 0.5");
    EXPECT_EQ(sticker.get(), nullptr);
  }
};

TEST_P(LetterJourney, TheCardIsDecoratedPostedAndShown) {
  constexpr Vec2 kOnLace{50, 520};
  constexpr Vec2 kOnShade{110, 460};
  constexpr Vec2 kOnStamp{386, 596};
  const auto changes = [&](Vec2 point, const char* tab, int item) {
    const Color4B before = pixelAt(point);
    pick(tab, item);
    EXPECT_THAT(pixelAt(point), Not(looksLike(before, 8))) << tab;
  };

  changes(kOnLace, "lace", 2);
  changes(kOnShade, "shaden", 3);
  pick("heart1", 2);
  play("drag 138,540 200,540 5");
  pick("heart2", 2);
  play("drag 362,540 300,540 5");
  EXPECT_EQ(std::ranges::count(textsOf("sound"), "sound/tool/letter/com.m4a"), 2);
  pick("pattern", 4);
  play("drag 100,600 400,600 20\nwait 2.5");
  EXPECT_THAT(pixelAt({250, 600}), looksLike({255, 127, 174, 255}));

  next();
  changes(kOnStamp, "stamp", 2);
  pick("seal", 3);
  pick("lip", 5);
  EXPECT_EQ(GameData::getInstance()->getLetterLip(), 5);

  next();
  play(R"(
    tap @gai_1
    wait 1.2
    drag @card 370,600 10)");
  EXPECT_NE(find("letter"), nullptr) << "the card lies in the mailbox";
  play(R"(
    tap @gai_2
    tap @gan_2)");
  EXPECT_THAT(textsOf("sound"), Contains("love letter/I'm so nervous. I hope Remy will like it!.mp3"));

  next();
  EXPECT_NE(find<LetterShow>(), nullptr);
  next();
  play("until screen dorvi2.0_map");
}

TEST_P(LetterJourney, StickersTurnUnderTwoFingersAndGoWhenDroppedOffTheCard) {
  pick("tag", 1);
  turnThenDropOffTheCard<MoveScaleSprite>();
  next();
  pick("seal", 1);
  turnThenDropOffTheCard<NailDecoSprite>();
}

TEST_P(LetterJourney, AHeartHeldWhileItsStepSlidesAwayLeavesTheSealsFreeToMove) {
  pick("heart1", 1);
  play(R"(
    down 138,540 1
    tap @BottomNext
    wait 0.6
    up 1)");
  pick("seal", 1);
  turnThenDropOffTheCard<NailDecoSprite>();
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterJourney, testing::Values(Size{640, 960}, Size{720, 1600}, Size{768, 1024}));

}  // namespace
}  // namespace velmaroth
