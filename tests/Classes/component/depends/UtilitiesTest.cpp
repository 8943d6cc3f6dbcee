/*
 * Checks two helper singletons that overlap in purpose: delayed calls, screen locks, touch
 * binding, random numbers, dates and pictures of nodes. Most tests act through taps and drags and
 * read back what was touched, drawn or sent to the device. The locks are global and work
 * differently in the two helpers, so each test that takes one releases it before it ends.
 */
#include <set>

#include "Classes/component/depends/GameHelper.h"
#include "Classes/component/depends/UtilSet.h"
#include "engine/files/FileUtils.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;

class UtilitiesTest : public GameTest {
 protected:
  // The flag is red in its upper half and blue in its lower one, so a picture that is upside down
  // can be told from an upright one.
  Sprite* showFlag(Size size, Vec2 position) {
    return show(Sprite::create(writePicture("flag.png", size, {{kRed}, {kBlue}})), position);
  }
  /// Whether a tap reaches a node in the running scene at this z order.
  bool tapGetsThrough(int z = 0) {
    // A fresh node is made for each question and removed again, so that no earlier one catches the
    // tap.
    bool touched = false;
    Sprite* node = showFlag({50, 50}, {100, 100});
    node->setLocalZOrder(z);
    UtilSet::addNodeEvent(node, [&](Node&, TouchPhase) { touched = true; });
    tap(*node);
    node->removeFromParent();
    return touched;
  }
  Armature* showArmature() {
    writePicture("hand.png", {100, 100}, kGreen);
    // The hand is offset by (40, 20) from an armature at (100, 100), so its display belongs at
    // (140, 120).
    ArmatureDataManager::getInstance().addArmatureFile(
        writeAsset("a.ExportJson", format(R"({"armatures": [{"name": "a",
      "bones": [{"name": "hand", "position": [40, 20], "display": "%s"}]}]})",
                                          (_scratch.getPath() / "assets/hand.png").string())));
    return show(Armature::create("a"), Vec2{100, 100});
  }
};

TEST_F(UtilitiesTest, DelayedCallsRunOnceEachAcrossScenesUnlessTheirOwnerHasGone) {
  std::string calls;
  UtilSet::getInstance()->delayInvoked(1, [&](float) { calls += 'a'; });
  UtilSet::getInstance()->delayInvoked(1, [&](float) { calls += 'b'; });
  // Tied to the scene that run() replaces below, so this call must never come.
  UtilSet::getInstance()->delayInvoked(1, weakly(&scene(), [&](float) { calls += 'x'; }));
  GameHelper::getInstance()->delayToDo(0.5f, [&](float) { calls += 'c'; });
  GameHelper::getInstance()->delayToDo(0.5f, [&](float) { calls += 'd'; });
  run(Scene::create());
  wait(0.9f);
  // The shorter delays come first although they were asked for last, and equal delays do not
  // replace each other.
  EXPECT_EQ(calls, "cd");
  wait(3);
  EXPECT_EQ(calls, "cdab");
}

TEST_F(UtilitiesTest, UtilSetsLocksPairUpWithTheirUnlocks) {
  // An unlock without a lock must not count, or the two locks below would hold one time too few.
  UtilSet::unlockScreen();
  UtilSet::lockScreen();
  UtilSet::lockScreen();
  UtilSet::unlockScreen();
  // Two locks and one unlock leave the screen locked, since these locks are counted.
  EXPECT_FALSE(tapGetsThrough());
  // A node at this z order lies over the lock and still gets its taps.
  EXPECT_TRUE(tapGetsThrough(10001));
  UtilSet::unlockScreen();
  EXPECT_TRUE(tapGetsThrough());
}

TEST_F(UtilitiesTest, GameHelperHasOneLockOverEverything) {
  GameHelper::unLockScreen();
  GameHelper::lockScreen();
  GameHelper::lockScreen();
  EXPECT_FALSE(tapGetsThrough(10001));
  // Here one unlock ends any number of locks, and while it holds, the lock also covers z order
  // 10001.
  GameHelper::unLockScreen();
  EXPECT_TRUE(tapGetsThrough());
}

TEST_F(UtilitiesTest, ADialogAnswersOverEitherLockWhichGoesOnHoldingTheScreen) {
  const std::vector<std::pair<void (*)(), void (*)()>> locks{{UtilSet::lockScreen, UtilSet::unlockScreen},
                                                             {GameHelper::lockScreen, GameHelper::unLockScreen}};
  for (const auto& [lock, unlock] : locks) {
    // The dialog has to be answerable whether it opened over the lock or the lock came down over
    // it.
    for (const bool locksFirst : {true, false}) {
      int answers = 0;
      if (locksFirst) lock();
      PopDialog::showInNode(
          &scene(), "title", [&answers] { ++answers; }, nullptr, {}, "popup1.csb");
      if (!locksFirst) lock();
      EXPECT_FALSE(tapGetsThrough());
      answer("btn_yes");
      EXPECT_EQ(answers, 1) << locksFirst;
      // Closing the dialog must not release the lock; that is left to its own unlock.
      EXPECT_FALSE(tapGetsThrough());
      unlock();
      EXPECT_TRUE(tapGetsThrough());
    }
  }
}

TEST_F(UtilitiesTest, TheButtonLookupBindsAWidgetOfAnotherKindWithoutReturningIt) {
  auto* box = show(CheckBox::create("ui/bar/fold.png", "ui/bar/unfold.png"), Vec2{100, 100});
  box->setName("box");
  int releases = 0;
  // A check box is not a button, so null comes back, but the callback has been bound all the same.
  EXPECT_EQ(UtilSet::findViewByName(&scene(), "box", onRelease([&] { ++releases; })), nullptr);
  tap(*box);
  EXPECT_EQ(releases, 1);
}

TEST_F(UtilitiesTest, OnlyAMoveEventDragsItsNode) {
  Sprite* fixed = showFlag({50, 50}, {100, 100});
  Sprite* loose = showFlag({50, 50}, {100, 100});
  std::vector<TouchPhase> heard;
  UtilSet::addNodeEvent(fixed, [&](Node&, TouchPhase phase) { heard.push_back(phase); });
  UtilSet::addNodeMoveEvent(loose, {});
  // Both nodes lie at the same place and the loose one is in front, so the first drag takes it
  // away. The second then reaches the fixed one, which hears three phases and stays put.
  drag({100, 100}, {300, 100}, 2);
  drag({100, 100}, {100, 300}, 1);
  EXPECT_THAT(loose->getPosition(), isNear({300, 100}));
  EXPECT_THAT(fixed->getPosition(), isNear({100, 100}));
  EXPECT_THAT(heard, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

TEST_F(UtilitiesTest, ABoneIsTouchedThroughItsShrunkenDisplayAndTakesAScaledSkin) {
  Armature* armature = showArmature();
  int events = 0;
  UtilSet::addBoneEvent(armature, "foot", {});
  EXPECT_TRUE(hasLogged("The Bone is nullptr (UtilSet.cpp, addBoneEvent,"));
  UtilSet::addBoneEvent(armature, "hand", [&](Node&, TouchPhase) { ++events; });
  const Node* display = armature->getBone("hand")->getDisplayNode();
  EXPECT_THAT(display->getPosition(), isNear({140, 120}));
  // The picture is 100 wide, so its edge is 50 from the centre, yet 36 already misses and 34 hits.
  // The one tap that hits gives two events, its start and its end.
  tap(display->getWorldBox().centre() + Vec2{36, 0});
  tap(display->getWorldBox().centre() + Vec2{34, 0});
  EXPECT_EQ(events, 2);

  auto* skin = Node::create();
  GameHelper::changeSkinWithScale(armature, "hand", skin, 0.75f);
  EXPECT_EQ(armature->getBone("hand")->getDisplayNode(), skin);
  // (10, 5) is a quarter of the bone's offset (40, 20), matching the 0.25 that a scale of 0.75
  // leaves over.
  EXPECT_THAT(skin->getPosition(), isNear({10, 5}));
  EXPECT_EQ(skin->getScale(), 0.75f);
}

TEST_F(UtilitiesTest, RandomNumbersKeepToTheirRangesAndSurviveEmptyOnes) {
  GameHelper& helper = *GameHelper::getInstance();
  std::set<int> whole;
  std::set<long> tenths;
  for (int draw = 0, last = 0; draw < 500; ++draw) {
    const int next = helper.getRandNum(3);
    // Each draw is compared with the one before, as this generator never gives the same number
    // twice running when it has a choice. The first is compared with 0.
    ASSERT_NE(next, std::exchange(last, next));
    whole.insert({next, UtilSet::random(5, 6), GameHelper::getRandNum(-2, -1)});
    tenths.insert(std::lround(UtilSet::randomF(1, 2, 1) * 10));
  }
  EXPECT_THAT(whole, ElementsAre(-2, -1, 0, 1, 2, 5, 6));
  EXPECT_EQ(*tenths.begin(), 10);
  // The range runs on to just below max + 1, so one decimal between 1 and 2 reaches 2.9.
  EXPECT_EQ(*tenths.rbegin(), 29);

  // A count of 1 has to repeat itself, and counts of zero or less also give 0.
  for (const int count : {1, 1, 0, -4}) EXPECT_EQ(helper.getRandNum(count), 0);
  EXPECT_EQ(UtilSet::randomNum(3, 2), 3);
  EXPECT_EQ(UtilSet::randomFNum(3, 2, 0), 3);
  EXPECT_TRUE(hasLogged("最小值大于最大值错误 (UtilSet.cpp, randomFNum,"));
  std::vector<int> picks{9};
  // Only three numbers exist, so asking for fifty adds those three and keeps the 9.
  UtilSet::randomNotRepeat(1, 3, 50, picks);
  EXPECT_THAT(picks, testing::UnorderedElementsAre(9, 1, 2, 3));
}

TEST_F(UtilitiesTest, DatesPass2038AndNeitherALongFormatNorAnEmptySeparatorDoesHarm) {
  // One second before March 2100 in UTC; eight hours later it is 07:59:59 on 1 March, as 2100 has
  // no leap day.
  const UtilSet::kDate date = UtilSet::convertToDate(4'107'542'399'000, 8);
  EXPECT_EQ(UtilSet::convertToDateFormat(date, "%d-%02d-%02d %02d:%02d:%02d"), "2100-03-01 07:59:59");
  // The width pads the year on its right, so the text still begins with it.
  EXPECT_THAT(UtilSet::convertToDateFormat(date, "%-500d"), testing::StartsWith("2100 "));
  EXPECT_THAT(UtilSet::split("a,b", ""), ElementsAre("a,b"));
}

TEST_F(UtilitiesTest, ACaptureCentresItsNodesAtTheScaleThatCoversIt) {
  Sprite* flag = showFlag({200, 200}, {30, 40});
  const RefPtr<Image> picture = UtilSet::captureScreen({flag}, {320, 240})->newImage();
  // At half scale the flag is 100 wide and, centred in 320, starts at x = 160 - 50 = 110. So 115
  // is on it and 105 is not.
  EXPECT_THAT(picture->getPixel(115, 75), looksLike(kRed));
  EXPECT_THAT(picture->getPixel(105, 75), looksLike(kClear));
  // The nodes are moved only for the capture and must be back in place afterwards.
  EXPECT_THAT(flag->getPosition(), isNear({30, 40}));
}

TEST_F(UtilitiesTest, APhotoOfTheMiddleOfTheScreenIsSavedAndShownUpright) {
  Sprite* flag = showFlag({640, 640}, {320, 480});
  GameHelper::takePhoto({flag}, {160, 80}, true, &scene());
  // With the flag gone, what is on the screen is the photo alone. It is 160 by 80 around (320,
  // 480), so it covers x 240 to 400 and y 440 to 520.
  flag->removeFromParent();
  EXPECT_THAT(pixelAt({245, 515}), looksLike(kRed));
  EXPECT_THAT(pixelAt({395, 445}), looksLike(kBlue));
  EXPECT_THAT(pixelAt({235, 515}), looksLike(kSolidBlack));
  const RefPtr<Image> saved = Image::load(device().textsOf("album").at(0));
  // The saved picture has four times the requested width and height.
  EXPECT_EQ(std::pair(saved->getWidth(), saved->getHeight()), std::pair(640, 320));

  // Without nodes there is nothing to save, which gives null and the second alert.
  EXPECT_EQ(GameHelper::takePhoto({}, {}, true, nullptr), nullptr);
  EXPECT_THAT(device().textsOf("alert"), ElementsAre("Save Successfully!", "Save Failed!"));
}

TEST_F(UtilitiesTest, AnEmailCarriesAnOpaquePictureOfTheNode) {
  GameHelper::sendEmail(showFlag({40, 40}, {320, 480}), {100, 100});
  const std::string file = device().textsOf("email").at(0);
  EXPECT_THAT(file, testing::EndsWith("/Splash.png"));
  const RefPtr<Image> picture = Image::load(file);
  EXPECT_THAT(picture->getPixel(50, 40), looksLike(kRed));
  // The flag fills the middle 40 of 100 points; the rest must be opaque black, not clear.
  EXPECT_THAT(picture->getPixel(5, 5), looksLike(kSolidBlack));
}

}  // namespace

}  // namespace velmaroth
