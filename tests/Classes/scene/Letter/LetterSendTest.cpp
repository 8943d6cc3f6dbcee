/*
 * Works the mailbox by touch, in and out of turn, and checks which parts respond, where the card
 * can be posted and what it bears. The views are found by name, and since the posted card leaves
 * the scene, its absence is itself a result.
 */
#include "Classes/GameData.h"
#include "Classes/scene/Letter/LetterSend.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

class LetterSendTest : public GameTest {
 protected:
  void openLid() {
    tap(view("gai_1"));
    wait(1.2f);
  }
  // Starts from wherever the card lies now, so one missed drop can follow another.
  void dragCardTo(Vec2 point) { drag(view("card").getPosition(), point, 1); }
};

TEST_F(LetterSendTest, EachPartOfTheMailboxWaitsForItsTurn) {
  int reports = 0;
  open<LetterSend>().setFinshStepDelegate([&](Ref*, LetterStepType) { ++reports; });
  const auto pressEverything = [&] {
    // Touched against the order in which the parts take their turns, so one that is set free late
    // in a round is not pressed until the next.
    for (const char* name : {"gan_1", "gan_2", "gai_2", "gai_1"}) tap(view(name));
    wait(1.2f);
  };
  pressEverything();
  pressEverything();
  EXPECT_TRUE(view("gai_2").isVisible());
  EXPECT_THAT(view("card").getPosition(), isNear({120, 480}));

  dragCardTo({370, 600});
  pressEverything();
  EXPECT_TRUE(view("gai_1").isVisible());
  EXPECT_FALSE(view("gan_1").isVisible());
  EXPECT_EQ(reports, 0);

  pressEverything();
  pressEverything();
  EXPECT_TRUE(view("gai_1").isVisible());
  EXPECT_TRUE(view("gan_1").isVisible());
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(std::ranges::count(sounds(), "love letter/I'm so nervous. I hope Remy will like it!.mp3"), 1);
}

TEST_F(LetterSendTest, TheCardIsPostedOnlyWhenReleasedInTheSlot) {
  open<LetterSend>();
  openLid();
  // Just left of, right of and below the slot. With the hit at {271, 541} further down, they pin
  // its edges near x 270 and 510 and its bottom near 540.
  for (const Vec2 miss : {Vec2{269, 600}, {511, 600}, {370, 539}}) {
    dragCardTo(miss);
    EXPECT_THAT(view("card").getPosition(), isNear(miss));
  }
  down({370, 539});
  move({370, 600});
  // The finger is over the slot, but a cancelled touch is not a release and posts nothing.
  cancel();
  EXPECT_FALSE(view("letter").isVisible());

  dragCardTo({271, 541});
  EXPECT_TRUE(view("letter").isVisible());
  EXPECT_EQ(scene().findByName("card"), nullptr);
}

TEST_F(LetterSendTest, TheCardBearsTheChosenLipPrintIfThereIsSuchAPicture) {
  GameData::getInstance()->setLetterLip(4);
  open<LetterSend>();
  const auto& print = dynamic_cast<Sprite&>(*view("card").getChildren().at(0));
  EXPECT_EQ(print.getTexture(), Sprite::create("content/card/lip/4.png")->getTexture());

  GameData::getInstance()->setLetterLip(99);
  open<LetterSend>();
  // A print without a picture adds no child at all, not an empty sprite.
  EXPECT_TRUE(view("card").getChildren().empty());
}

}  // namespace
}  // namespace velmaroth
