#include <map>

#include "Classes/GameData.h"
#include "Classes/scene/Letter/Letter.h"
#include "Classes/scene/Letter/LetterShow.h"
#include "Classes/sprites/MoveScaleSprite.h"
#include "Classes/sprites/NailDecoSprite.h"
#include "Classes/sprites/StickerMask.h"
#include "engine/core/Format.h"
#include "tests/journeys/StickerJourney.h"
#include "tests/support/Rims.h"

namespace velmaroth {
namespace {

using testing::Contains;
using testing::Not;

/// Played on a screen of each shape.
class LetterJourney : public StickerJourney, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    launch({.pixels = GetParam()});
    play(R"(
      include to_map.play
      tap @5
      until screen dorvi2.0_noncore_loveletter
      wait 1.5)");
  }

  /// The picture of each sprite that shows on the card.
  static std::map<const Sprite*, const Texture2D*> picturesOn(const Node& card) {
    std::map<const Sprite*, const Texture2D*> pictures;
    for (const Sprite* sprite : playtest::Survey().all<Sprite>()) {
      if (sprite->getTexture() && playtest::isInside(*sprite, card)) pictures.emplace(sprite, sprite->getTexture());
    }
    return pictures;
  }

  void pick(const char* tab, int item) { play(format("tap @%s\nwait 1\ntap item:%d", tab, item)); }
  /// Picks and closes the panel again, so that it covers nothing.
  void pickAndClose(const char* tab, int item) {
    pick(tab, item);
    play(format("tap @%s\nwait 0.5", tab));
  }
  void next() { play("tap @BottomNext\nwait 0.6"); }

  /// Of the newest sticker, where it lies.
  template <class Sticker>
  void turnThenDropOffTheCard() {
    const WeakPtr<Sticker> sticker = find<Sticker>();
    ASSERT_NE(sticker.get(), nullptr);
    const Vec2 at = playtest::centreOf(*sticker) - playtest::fromDesign({});
    const auto near = [at](Vec2 offset) { return format("%f,%f", at.x + offset.x, at.y + offset.y); };
    play(format("down %s\ndown %s 1\nmove %s 1\nmove %s 1\nup 1\nup\nwait 0.5", near({}), near({80, 0}),
                near({100, -50}), near({0, -120})));
    ASSERT_NE(sticker.get(), nullptr);
    EXPECT_NEAR(sticker->getRotation(), 90, 0.1f);
    EXPECT_EQ(sticker->getScale(), 1);

    play(format("drag %s %s 10\nwait 0.5", near({}), near({0, -270})));
    EXPECT_EQ(sticker.get(), nullptr);
  }

  /// Presses the newest sticker just inside and just outside the middle of each rim of the box that it is drawn in,
  /// and sees whether it follows the finger. The finger brings it back and the touch is cancelled, so that no rule of
  /// a release takes it away or joins it to the card.
  template <class Sticker>
  void pressJustInsideAndOutsideEachRim() {
    constexpr float kJust = 1;
    constexpr Vec2 kPull{0, 30};  // more than a tag's tremble
    const WeakPtr<Sticker> sticker = find<Sticker>();
    ASSERT_NE(sticker.get(), nullptr);
    const Vec2 middle = playtest::centreOf(*sticker);
    for (const Rim& rim : rimsOf(sticker->getWorldBox())) {
      for (const bool inside : {true, false}) {
        const Vec2 press = rim.out(inside ? -kJust : kJust);
        SCOPED_TRACE(format("%s the %s rim, at %s", inside ? "inside" : "outside", rim.name, inDesign(press)));
        play(format("down %s\nmove %s", inDesign(press), inDesign(press + kPull)));
        ASSERT_NE(sticker.get(), nullptr);
        EXPECT_EQ(playtest::centreOf(*sticker).distance(middle) > kPull.length() / 2, inside);
        play(format("move %s\ncancel\nwait 0.3", inDesign(press)));
        ASSERT_NE(sticker.get(), nullptr);
        ASSERT_THAT(playtest::centreOf(*sticker), isNear(middle, 0.1f));
      }
    }
  }

  /// Takes the newest sticker by a point off its middle and drags it far across and then far up or down, towards the
  /// middle of the screen, finding after every move where that point of the sticker is drawn.
  template <class Sticker>
  void dragByAPointOffItsMiddle() {
    constexpr Vec2 kOffMiddle{-14, -9};
    constexpr float kStep = 25;  // more than a tag's tremble
    constexpr int kSteps = 12;
    const WeakPtr<Sticker> sticker = find<Sticker>();
    ASSERT_NE(sticker.get(), nullptr);
    Vec2 finger = playtest::centreOf(*sticker) + kOffMiddle;
    const Vec2 taken = sticker->convertToNodeSpace(finger);
    const Vec2 screenMiddle = playtest::getScreen().centre();
    const Vec2 across{finger.x < screenMiddle.x ? kStep : -kStep, 0};
    const Vec2 upOrDown{0, finger.y < screenMiddle.y ? kStep : -kStep};

    play("down " + inDesign(finger));
    for (const Vec2 step : {across, upOrDown}) {
      for (int moves = 0; moves < kSteps; ++moves) {
        finger = finger + step;
        play("move " + inDesign(finger));
        ASSERT_NE(sticker.get(), nullptr);
        ASSERT_THAT(sticker->getNodeToWorldTransform().apply(taken), isNear(finger, 1))
            << "the finger is at " << inDesign(finger);
      }
    }
    play("up\nwait 0.5");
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

TEST_P(LetterJourney, AStickerKeepsThePointThatItIsTakenByUnderTheFinger) {
  pick("tag", 1);
  dragByAPointOffItsMiddle<MoveScaleSprite>();
  pick("heart1", 1);
  dragByAPointOffItsMiddle<NailDecoSprite>();
  next();
  pick("seal", 1);
  dragByAPointOffItsMiddle<NailDecoSprite>();
}

TEST_P(LetterJourney, EveryRimOfTheBoxThatAStickerIsDrawnInOnTheCardTakesAPressAndNothingBeyondIt) {
  {
    SCOPED_TRACE("a loose heart");
    pickAndClose("heart1", 1);
    pressJustInsideAndOutsideEachRim<NailDecoSprite>();
  }
  {
    SCOPED_TRACE("a tag");
    pickAndClose("tag", 1);
    pressJustInsideAndOutsideEachRim<MoveScaleSprite>();
  }
  next();
  SCOPED_TRACE("a seal");
  pickAndClose("seal", 1);
  pressJustInsideAndOutsideEachRim<NailDecoSprite>();
}

TEST_P(LetterJourney, ATagStaysWhenAnyOfTheBoxThatItIsDrawnInIsLetGoOverTheTagArea) {
  constexpr float kJust = 1;
  for (std::size_t rim = 0; rim < 4; ++rim) {
    for (const bool over : {true, false}) {
      pickAndClose("tag", 1);
      const WeakPtr<MoveScaleSprite> tag = find<MoveScaleSprite>();
      ASSERT_NE(tag.get(), nullptr);
      const Rect box = tag->getWorldBox();
      const Rim edge = rimsOf(box)[rim];
      // The rim of the area that faces this one (the rims come in opposite pairs), which the tag is brought up to.
      const Rim facing = rimsOf(tag->getActiveRect())[rim ^ 1];
      const Vec2 between = facing.middle - edge.middle;
      const float gap = between.x * edge.outward.x + between.y * edge.outward.y;  // along the way out
      const Vec2 to = box.centre() + edge.outward * (gap + (over ? kJust : -kJust));
      SCOPED_TRACE(format("the %s rim %s the area", edge.name, over ? "just over" : "just short of"));
      play(format("drag %s %s 2", inDesign(box.centre()), inDesign(to)));
      ASSERT_NE(tag.get(), nullptr);
      ASSERT_THAT(playtest::centreOf(*tag), isNear(to, 0.1f)) << "the tag is not where it was meant to be let go";
      play("wait 0.5");
      EXPECT_EQ(tag != nullptr, over);
    }
  }
}

TEST_P(LetterJourney, ASealLetGoWithTheFingerOnTheEnvelopesBorderStaysAndOneDraggedOffTheCardGoes) {
  // In design points. Where the seal is taken, the envelope's stripes run from x 455 to 467 and the card ends at 473.
  constexpr std::array kWayToTheBorder{200.f, 300.f, 400.f, 460.f};
  constexpr float kBelowTheCard = 230;
  next();
  pick("seal", 1);
  const WeakPtr<NailDecoSprite> seal = find<NailDecoSprite>();
  ASSERT_NE(seal.get(), nullptr);
  const Vec2 middle = playtest::centreOf(*seal) - playtest::fromDesign({});
  std::string script = format("down %f,%f", middle.x, middle.y);
  for (const float x : kWayToTheBorder) script += format("\nmove %f,%f", x, middle.y);
  play(script + "\nwait 0.3\nup\nwait 3");
  ASSERT_NE(seal.get(), nullptr) << "it went with the finger on the card";
  const Vec2 onBorder{kWayToTheBorder.back(), middle.y};
  EXPECT_THAT(playtest::centreOf(*seal), isNear(playtest::fromDesign(onBorder), 1));

  play(format("drag %f,%f %f,%f 10\nwait 0.5", onBorder.x, onBorder.y, onBorder.x, kBelowTheCard));
  EXPECT_EQ(seal.get(), nullptr) << "it stayed off the card";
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

TEST_P(LetterJourney, ASealStaysWhereItsMiddleIsLetGoOnTheCardsBack) {
  next();
  letGoNearEveryEdge(R"(
    tap @seal
    tap item:1
    tap @seal
    wait 0.5)");
}

/// Where the words printed on the card lie, in world space: on the address sheet of its back, "To Remy" and the line
/// under it, measured on the sheet's picture from its lower left, with a little room. The front has no words.
std::optional<Rect> findPrintedWords(const Letter& card) {
  constexpr Rect kAddressWords{{136, 35}, {186, 92}};
  const Sprite* sheet = card.findPart(Letter::Sheet);
  if (!sheet || !sheet->isShown()) return std::nullopt;
  return sheet->getNodeToWorldTransform().boxOf(kAddressWords);
}

TEST_P(LetterJourney, NewStickersLandOnTheCardAndClearOfItsPrintedWords) {
  constexpr std::array kFrontGrids{"tag", "heart1", "heart2"};
  constexpr std::array kBackGrids{"stamp", "seal", "lip"};
  const auto pickEach = [&](const char* tab) {
    play(format("tap @%s\nwait 1", tab));
    const std::size_t items = playtest::Survey().findItems().size();
    ASSERT_GT(items, 0U) << tab;
    for (std::size_t item = 1; item <= items; ++item) {
      SCOPED_TRACE(format("%s %zu", tab, item));
      const Letter* card = find<Letter>();
      ASSERT_NE(card, nullptr);
      const std::map<const Sprite*, const Texture2D*> before = picturesOn(*card);
      play(format("tap item:%zu\nwait 1.5", item));
      const std::optional<Rect> words = findPrintedWords(*card);
      const std::optional<StickerMask> mask = StickerMask::read();
      ASSERT_TRUE(mask);
      int added = 0;
      for (const auto& [sprite, picture] : picturesOn(*card)) {
        if (before.contains(sprite) && before.at(sprite) == picture) continue;
        ++added;
        const Rect box = sprite->getWorldBox();
        EXPECT_FALSE(words && words->intersects(box)) << "it covers the printed words";
        for (const Vec2 corner :
             {box.origin, Vec2{box.maxX(), box.minY()}, Vec2{box.minX(), box.maxY()}, Vec2{box.maxX(), box.maxY()}}) {
          EXPECT_FALSE(mask->isOutside(corner)) << "it reaches off the card";
        }
      }
      EXPECT_GT(added, 0) << "the pick added nothing to the card";
    }
  };

  for (const char* tab : kFrontGrids) pickEach(tab);
  next();
  ASSERT_TRUE(findPrintedWords(*find<Letter>()));
  for (const char* tab : kBackGrids) pickEach(tab);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterJourney, testing::Values(Size{640, 960}, Size{720, 1600}, Size{768, 1024}));

}  // namespace
}  // namespace velmaroth
