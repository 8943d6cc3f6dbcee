/*
 * Plays the dress-up screen through its tabs and grid items, then compares what the model's slots
 * show with what GameData records as worn, along with the sounds, dialogs and sparkles that go
 * with a pick. GameData is one shared instance, so a test writes its starting values there first
 * and then calls enter(), which opens the scene and sets _screen. The tabs stay locked for the
 * length of the intro, so most picks come after enter() has waited it out. The Outfit rows feed
 * one parameterized test that replays orders of picks over top, bottom and dress.
 */
#include "Classes/GameData.h"
#include "Classes/SceneController.h"
#include "Classes/scene/DressUpScene.h"
#include "engine/core/Format.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/Classes/GameTest.h"
#include "tests/Classes/Looks.h"

namespace velmaroth {
namespace {

using looks::dyed;
using looks::kHidden;
using looks::picture;
using testing::Contains;
using testing::SizeIs;
using testing::StartsWith;

class DressUpSceneTest : public GameTest {
 protected:
  // With the counter at 3 the screen opens on the rating question, so 1 is the default here; tests
  // that want the question set 3 before enter().
  DressUpSceneTest() { _data.setRateUsTime(1); }

  // The default wait outlasts the intro. Tests about the intro pass a shorter time, and _screen is
  // null until this has run.
  void enter(float seconds = 2.1f) {
    _screen = &open<DressUpScene>();
    wait(seconds);
  }
  // The wait lets the grid and the model's zoom settle; passing 0 makes the next press land in the
  // middle of that movement.
  void press(const char* tab, float seconds = 1) {
    tap(view(tab));
    wait(seconds);
  }
  // Numbers start at 1 like the picture names, so item(3) reads index 2, the item whose picture is
  // 3.png.
  Node& item(int number) const { return *_screen->getAdapter()->getItems().at(number - 1); }
  // The emptiness test has to come first, because item(1) needs an element to look at.
  bool isGridShown() const { return !_screen->getAdapter()->isEmpty() && item(1).isShown(); }
  looks::Print on(const char* slot) const { return looks::on(_screen->getModel(), slot); }
  // Finds the effects by type among the direct children of the UI layer, so the size of the result
  // is the number of particle systems still alive there.
  std::vector<Vec2> sparkles() const {
    std::vector<Vec2> places;
    for (const auto& node : _screen->getUILayer()->getChildren()) {
      if (dynamic_cast<ParticleSystem*>(node.get())) places.push_back(node->getPosition());
    }
    return places;
  }

  GameData& _data = *GameData::getInstance();
  DressUpScene* _screen = nullptr;
};

TEST_F(DressUpSceneTest, SheArrivesWithHerHairAndAccessoriesAndOnlyThoseAreRecordedAsWorn) {
  _data.setupDressDataMap();
  // This must precede enter(), since the scene takes what she wears from the record as it opens.
  // The coat and the top are set to 2 so that their removal can be seen below.
  for (const char* category : {"earring", "headwear", "h_eye", "coat", "top"}) _data.setDressDataByName(category, 2);
  _data.setHairStyle(6);
  _data.setHairPureColor(2);
  _data.setHairHighLight(3);
  enter();
  EXPECT_EQ(on("earring"), picture("dress/earring/2.png"));
  EXPECT_EQ(on("headwear"), picture("dress/headwear/2.png"));
  EXPECT_EQ(on("h_eye"), picture("makeup/h_eye/2.png"));
  // A style has two pictures, 6.png for hair_1 and 6_1.png for hair_2, and both take colour 2; the
  // highlight pair on the tiaoran slots follows the same naming with colour 3.
  EXPECT_EQ(on("hair_1"), dyed("hairspa/style/6.png", 2));
  EXPECT_EQ(on("hair_2"), dyed("hairspa/style/6_1.png", 2));
  EXPECT_EQ(on("tiaoran_1"), dyed("hairspa/highlight/6.png", 3));
  EXPECT_EQ(on("tiaoran_2"), dyed("hairspa/highlight/6_1.png", 3));
  for (const char* slot : {"necklace", "coat", "make"}) EXPECT_EQ(on(slot), kHidden) << slot;
  for (const char* category : {"earring", "headwear", "h_eye"}) EXPECT_EQ(_data.getDressDataByName(category), 2);
  for (const char* category : {"necklace", "coat", "top", "contact_lens"}) {
    EXPECT_EQ(_data.getDressDataByName(category), 0) << category;
  }
}

TEST_F(DressUpSceneTest, StraightFromTheStartOfARunNothingIsRecordedAsWorn) {
  enter();
  EXPECT_THAT(_data.getAllDressData(), testing::Each(testing::Pair(testing::_, 0)));
  EXPECT_EQ(_data.getDressMapInMake().size(), 5);
}

TEST_F(DressUpSceneTest, ADressAndTheTwoPieceOutfitTakeEachOthersPlace) {
  enter();
  press("top");
  tap(item(2));
  press("dress");
  tap(item(3));
  EXPECT_EQ(on("dress"), picture("dress/dress/3.png"));
  EXPECT_EQ(on("top"), kHidden);
  EXPECT_EQ(on("bottom"), kHidden);
  EXPECT_EQ(_data.getDressDataByName("top"), 0);
  EXPECT_EQ(_data.getDressDataByName("dress"), 3);

  press("bottom");
  tap(item(2));
  EXPECT_EQ(on("dress"), kHidden);
  EXPECT_EQ(on("top"), picture(FigureLook::kFigurePicture)) << "her own, since the dress took the place of the top";
  EXPECT_EQ(on("bottom"), picture("dress/bottom/2.png"));
  EXPECT_EQ(_data.getDressDataByName("dress"), 0);
}

/// Items picked one after another, and what the three slots of the outfit then show and the record holds.
struct Outfit {
  // Category to press and item number to tap, in playing order.
  std::vector<std::pair<const char*, int>> picks;
  // For top, bottom and dress: the item shown, 0 for the figure's own picture, or kOff for her own, hidden.
  std::array<int, 3> shown;
  // Top, bottom and dress again, with 0 for nothing worn. A slot that is kOff in shown is 0 here,
  // as the record doesn't tell hidden from her own.
  std::array<int, 3> recorded;

  // GoogleTest finds this by argument-dependent lookup and prints a failing row as its picks, such
  // as "bottom 2, dress 3, top 1, ".
  friend void PrintTo(const Outfit& outfit, std::ostream* out) {
    for (const auto& [category, number] : outfit.picks) *out << category << " " << number << ", ";
  }
};
constexpr int kOff = -1;
// The order must match the columns of Outfit's two arrays, which are read with the same index.
constexpr std::array kOutfitSlots{"top", "bottom", "dress"};

class OutfitOrderTest : public DressUpSceneTest, public testing::WithParamInterface<Outfit> {};

TEST_P(OutfitOrderTest, TheRoomShowsOnlyWhatIsRecordedAndHerOwnWhereNothingIs) {
  // An undressed figure supplies her own picture for comparison. The RefPtr keeps it alive over
  // the frames that the picks run.
  const RefPtr<SkeletonAnimation> bare =
      SkeletonAnimation::create("animation/dress/skeleton.json", "animation/dress/skeleton.atlas");
  enter();
  for (const auto& [category, number] : GetParam().picks) {
    press(category);
    tap(item(number));
  }
  for (std::size_t i = 0; i < kOutfitSlots.size(); ++i) {
    const char* slot = kOutfitSlots[i];
    const int shown = GetParam().shown[i];
    // Starts from her own picture and replaces it only for a positive number; the alpha is set
    // last, so a kOff slot expects her own picture at alpha 0, while 0 expects it at alpha 1.
    looks::Worn expected = looks::wornOn(bare.get(), slot);
    if (shown > 0) expected = {.page = picture(format("dress/%s/%d.png", slot, shown))};
    expected.alpha = shown == kOff ? 0 : 1;
    EXPECT_EQ(looks::wornOn(_screen->getModel(), slot), expected) << slot;
    EXPECT_EQ(_data.getDressDataByName(slot), GetParam().recorded[i]) << slot;
  }
}

// In the first row dress 3 takes off bottom 2, then top 1 takes off the dress. The bottom doesn't
// come back, so her own shows there and the record ends as 1, 0, 0.
INSTANTIATE_TEST_SUITE_P(Orders, OutfitOrderTest,
                         testing::Values(Outfit{{{"bottom", 2}, {"dress", 3}, {"top", 1}}, {1, 0, kOff}, {1, 0, 0}},
                                         Outfit{{{"top", 2}, {"dress", 3}, {"bottom", 1}}, {0, 1, kOff}, {0, 1, 0}},
                                         Outfit{{{"top", 2}, {"bottom", 3}, {"dress", 1}}, {kOff, kOff, 1}, {0, 0, 1}},
                                         Outfit{{{"dress", 3}, {"top", 2}, {"dress", 1}}, {kOff, kOff, 1}, {0, 0, 1}},
                                         Outfit{{{"dress", 3}, {"bottom", 2}}, {0, 2, kOff}, {0, 2, 0}},
                                         Outfit{{{"bottom", 2}, {"top", 3}}, {3, 2, kOff}, {3, 2, 0}}));

TEST_F(DressUpSceneTest, ItemsAndSavedMakeUpCanBePutOnSlotsByName) {
  enter(0);
  DressLayer& layer = *_screen;
  // The last argument names the slot, which need not match the category: a top's picture lands on
  // the coat slot. Item 99 then leaves that picture in place.
  layer.changeClothes("top", 3, "coat");
  layer.changeClothes("top", 99, "coat");
  EXPECT_EQ(on("coat"), picture("dress/top/3.png"));

  // A null image hides its slot without keeping the other entries of the map from being put on.
  layer.changeMakeUps({{"make", Image::load("makeup/lipstick/2.png")}, {"sock", nullptr}});
  EXPECT_EQ(on("make"), picture("makeup/lipstick/2.png"));
  EXPECT_EQ(on("sock"), kHidden);
}

TEST_F(DressUpSceneTest, QuickPicksAllChimeButShareOnePraiseAndOneSwirl) {
  enter();
  press("dress");
  tap(item(1));
  tap(item(2));
  EXPECT_THAT(sounds(), Contains("ui/magic.mp3").Times(2));
  EXPECT_THAT(sounds(), Contains(StartsWith("sound/icon/")).Times(1));
  EXPECT_THAT(sparkles(), SizeIs(2));

  // After this pause a pick earns praise again. The expected 2 is a running total that includes
  // the first praise.
  wait(3.1f);
  tap(item(3));
  EXPECT_THAT(sounds(), Contains(StartsWith("sound/icon/")).Times(2));
  wait(6);
  EXPECT_THAT(sparkles(), SizeIs(0));
}

TEST_F(DressUpSceneTest, ShoesZoomHerOutAndSparkleWhereHerFeetThenAre) {
  enter();
  press("shoe");
  const Node& model = *_screen->getModel();
  EXPECT_FLOAT_EQ(model.getScale(), 0.78f);
  tap(item(2));
  // The foot point goes through the model's current transform: at scale 0.78 the offset of 323
  // shrinks to about 252, so sparkles placed for the unzoomed figure would miss the tolerance of
  // 3.
  EXPECT_THAT(sparkles(), testing::ElementsAre(isNear(model.convertToWorldSpace({0, -323}), 3)));
  press("shoe");
  EXPECT_FLOAT_EQ(model.getScale(), 1);

  // Changing tabs before the zoom has had time to run must still bring her back to full size.
  press("shoe", 0);
  press("coat");
  EXPECT_FLOAT_EQ(model.getScale(), 1);
}

TEST_F(DressUpSceneTest, TheGridStaysShutDuringTheIntroAndGivesWayToTheSettings) {
  // Stops short of the intro's end, so the first press is ignored; the second that press() waits
  // carries the scene past it, and the same tab then works.
  enter(1.7f);
  press("top");
  EXPECT_FALSE(isGridShown());
  press("top");
  EXPECT_TRUE(isGridShown());

  press("btn_unfold");
  EXPECT_FALSE(isGridShown());
  // Choosing a tab also folds the settings away, which the checkbox shows by being unselected.
  press("coat");
  EXPECT_TRUE(isGridShown());
  EXPECT_FALSE(view<CheckBox>("btn_unfold").isSelected());
}

TEST_F(DressUpSceneTest, EveryThirdActivityAsksForARatingAndTheBackKeyAsksBeforeLeaving) {
  _data.setRateUsTime(3);
  enter();
  EXPECT_EQ(dialog(), "rate");
  answer("btn_no");
  wait(1);
  back();
  EXPECT_EQ(dialog(), "title1");
}

TEST_F(DressUpSceneTest, ItsQuestionsAnswerAtOnceDuringTheIntroWhileItsTabsStayLocked) {
  _data.setRateUsTime(3);
  enter(0);
  EXPECT_EQ(dialog(), "rate");
  answer("btn_no");
  EXPECT_EQ(dialog(), "");
  // A short wait keeps this inside the intro, where the missing tab sound shows that the press was
  // not taken.
  press("top", 0.1f);
  EXPECT_THAT(sounds(), testing::Not(Contains("sound/tool/select7.mp3")));
  back();
  EXPECT_EQ(dialog(), "title1");
  answer("btn_yes");
  EXPECT_TRUE(SceneController::getInstance()->isWaiting());
}

}  // namespace
}  // namespace velmaroth
