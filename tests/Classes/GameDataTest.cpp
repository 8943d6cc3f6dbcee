/*
 * Checks the look that the game shares between screens: dress choices, hair settings, the face
 * sprite and the colour tables. The cases work through the one shared instance; the first needs it
 * before its maps are set up, and the others that use dress choices set them up themselves.
 */
#include "Classes/GameData.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

class GameDataTest : public GameTest {
 protected:
  GameData& _data = *GameData::getInstance();
};

TEST_F(GameDataTest, CategoriesExistOnlyOnceTheMapsAreSetUpAndAreNeverAdded) {
  _data.setDressDataByName("top", 3);
  // -1 stands for an unknown category, while 0 is what a known one holds after set-up.
  EXPECT_EQ(_data.getDressDataByName("top"), -1);
  EXPECT_TRUE(hasLogged("setDressDataByName : \"top\" is not exist "));
  EXPECT_TRUE(hasLogged("getDressDataByName : \"top\" is not exist "));

  _data.setupDressDataMap();
  _data.setDressDataByName("cape", 1);
  EXPECT_EQ(_data.getDressDataByName("cape"), -1);
  EXPECT_EQ(_data.getDressDataByName("top"), 0);
}

TEST_F(GameDataTest, EachChoiceGoesToItsOwnMapAndLastsUntilTheNextSetUp) {
  _data.setupDressDataMap();
  _data.setDressDataByName("hair", 3);
  _data.setDressDataByName("earring", 2);
  // The whole map is compared, so hair turning up among the accessories would fail here.
  const GameData::DressMap accessories{
      {"earring", 2}, {"necklace", 0}, {"contact_lens", 0}, {"headwear", 0}, {"h_eye", 0}};
  EXPECT_EQ(_data.getDressMapInMake(), accessories);
  EXPECT_EQ(_data.getDressDataByName("hair"), 3);

  _data.setupDressDataMap();
  EXPECT_EQ(_data.getDressDataByName("hair"), 0);
  EXPECT_EQ(_data.getDressDataByName("earring"), 0);
}

TEST_F(GameDataTest, ResettingTheHairLeavesTheRestOfTheLook) {
  _data.setupDressDataMap();
  // The headwear and the face are set only to show that they survive the hair's reset.
  _data.setDressDataByName("headwear", 4);
  _data.setMakesprite(Sprite::create());
  _data.setHairStyle(6);
  _data.setHairPureColor(2);
  _data.setHairMixColor(3);
  _data.setHairHighLight(4);
  _data.resetHairSalonData();
  EXPECT_THAT(
      (std::array{_data.getHairStyle(), _data.getHairPureColor(), _data.getHairMixColor(), _data.getHairHighLight()}),
      testing::ElementsAre(1, 0, 0, 0));
  EXPECT_EQ(_data.getDressDataByName("headwear"), 4);
  EXPECT_NE(_data.getMakesprite(), nullptr);
}

TEST_F(GameDataTest, TheFaceOutlivesItsSceneUntilItIsReplaced) {
  // The pointer is weak, so the test itself does not keep the face alive.
  const WeakPtr<Sprite> face = show(Sprite::create());
  _data.setMakesprite(face);
  run(Scene::create());
  // Setting the face it already holds must neither free it nor add a reference; the count below
  // has to stay at 1.
  _data.setMakesprite(face);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->getReferenceCount(), 1);
  _data.setMakesprite(nullptr);
  EXPECT_EQ(face, nullptr);
}

TEST_F(GameDataTest, EveryCallerGetsTwelvePenColoursOfItsOwn) {
  // Changes a pen of a list that is then dropped. The next list must still start with a red of
  // 161.
  GameData::getPenColors().front()->setR(0);
  const auto pens = GameData::getPenColors();
  frame();
  ASSERT_EQ(pens.size(), 12);
  EXPECT_EQ(pens.front()->toPaint(), Color4F::opaque({161, 255, 76}));
  EXPECT_EQ(pens.back()->toPaint(), Color4F::opaque({7, 178, 16}));
  // Pens are numbered from 0, so the last of twelve is 11.
  EXPECT_EQ(pens.back()->getIid(), 11);
  EXPECT_EQ(pens.back()->getReferenceCount(), 1);
}

TEST_F(GameDataTest, TargetColoursCountFromOneAndAreWhiteOutsideTheirTable) {
  EXPECT_EQ(GameData::getTargetColor(1), Color4F::opaque({240, 65, 138}));
  EXPECT_EQ(GameData::getTargetColor(12), Color4F::opaque({205, 216, 254}));
  // 0 and 13 lie just outside the table's range of 1 to 12.
  for (const int number : {0, 13}) EXPECT_EQ(GameData::getTargetColor(number), Color4F::opaque(kWhite));
}

}  // namespace

}  // namespace velmaroth
