// The letter's last step, at every screen shape: where the heroine stands over her card, a press takes the one that a
// child sees under her finger, and what is dragged stays under the finger.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

constexpr Vec2 kDrag{40, 30};

class ShowStepJourney : public JourneyTest, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    launch({.pixels = GetParam()});
    // The card laid behind her legs, by ten moves as a finger makes them.
    play(R"(
      include starts/letter_show.play
      wait 3
      down 430,380
      move 412,356
      move 394,332
      move 376,308
      move 358,284
      move 340,260
      move 322,236
      move 304,212
      move 286,188
      move 268,164
      move 250,140
      up
      wait 0.5)");
  }

  static SkeletonAnimation* heroine() { return find<SkeletonAnimation>(); }
  static Sprite* card() { return findSpriteOf("content/card/rate.png"); }
};

TEST_P(ShowStepJourney, APressWhereSheStandsOverHerCardTakesWhatIsDrawnUnderTheFinger) {
  enum class Moves { Heroine, Card };
  struct Press {
    const char* where;
    Vec2 at;  // in the design frame
    bool inBoth;
    bool onCard;  // the card's own picture lies there, whether or not she hides it
    Moves moves;
  };
  const std::array presses{
      Press{"on the card beside her legs", {270, 120}, true, true, Moves::Card},
      Press{"on her leg, the card behind it", {150, 140}, true, true, Moves::Heroine},
      Press{"in both boxes, on neither picture", {60, 150}, true, false, Moves::Heroine},
      Press{"on her face", {180, 660}, false, false, Moves::Heroine},
      Press{"on the card away from her", {345, 130}, false, true, Moves::Card},
  };
  SkeletonAnimation* model = heroine();
  Sprite* picture = card();
  ASSERT_NE(model, nullptr);
  ASSERT_NE(picture, nullptr);
  const Vec2 herPlace = model->getPosition();
  const Vec2 cardPlace = picture->getPosition();
  for (const Press& press : presses) {
    SCOPED_TRACE(press.where);
    const Vec2 finger = playtest::fromDesign(press.at);
    ASSERT_EQ(model->getWorldBox().contains(finger) && picture->getWorldBox().contains(finger), press.inBoth);
    ASSERT_EQ(picture->showsBodyAt(finger), press.onCard);
    Node& dragged = press.moves == Moves::Heroine ? static_cast<Node&>(*model) : *picture;
    Node& left = press.moves == Moves::Heroine ? static_cast<Node&>(*picture) : *model;
    const Vec2 held = dragged.convertToNodeSpace(finger);
    const Vec2 leftAt = left.getPosition();
    const Vec2 to = press.at + kDrag;
    play(format("drag %.0f,%.0f %.0f,%.0f 5\nwait 0.2", press.at.x, press.at.y, to.x, to.y));
    EXPECT_THAT(dragged.convertToNodeSpace(playtest::fromDesign(to)), isNear(held)) << "it stays under the finger";
    EXPECT_EQ(left.getPosition(), leftAt);
    model->setPosition(herPlace);
    picture->setPosition(cardPlace);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShowStepJourney, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace velmaroth
