/*
 * Plays the splash, home, story and map screens with touches and waits, and checks when each is
 * left, what it reports to the device and what it leaves behind. A departure is first seen as a
 * waiting SceneController and later as a new running scene or a new "screen" event. Times are
 * pinned by checking just before and just after the expected moment. The device's event lists keep
 * growing, so a test that needs exact lists clears them first.
 */
#include "Classes/SceneController.h"
#include "Classes/component/depends/GameHelper.h"
#include "Classes/component/depends/UtilSet.h"
#include "Classes/scene/DefaultScene.h"
#include "Classes/scene/HomeScene.h"
#include "Classes/scene/MapScene.h"
#include "Classes/scene/StoryScene.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// True once a change of scene has been asked for, which comes before the new scene runs. The
// controller is shared, so it also shows a request made by a screen that is already gone.
bool isLeaving() {
  return SceneController::getInstance()->isWaiting();
}

using SplashTest = GameTest;

TEST_F(SplashTest, IgnoresThePlayerFadesHomeAfterFourSecondsAndFreesItsPicture) {
  ASSERT_TRUE(Application::getInstance()->onLaunch());
  frame();
  tap({320, 480});
  back();
  // The tap and the back key must not shorten the splash: it still runs at 3.8 s, and home has
  // taken over by 5 s.
  wait(3.8f);
  EXPECT_NE(running<DefaultScene>(), nullptr);
  wait(1.2f);
  EXPECT_NE(running<HomeScene>(), nullptr);
  EXPECT_EQ(TextureCache::getInstance().getTextureForKey("default/studio_loading.jpg"), nullptr);
}

TEST_F(SplashTest, LoadsTheHomeScreensPicturesWhileItIsShown) {
  // A picture that was already cached would let the second loop pass without any work by the
  // splash, so the test stops here in that case.
  for (const std::string& picture : HomeScene::getPictures()) {
    ASSERT_EQ(TextureCache::getInstance().getTextureForKey(picture), nullptr) << picture << " was loaded before";
  }
  open<DefaultScene>();
  wait(0.5f);
  for (const std::string& picture : HomeScene::getPictures()) {
    EXPECT_NE(TextureCache::getInstance().getTextureForKey(picture), nullptr) << picture;
  }
}

// A host that made its own surface must keep it: a second view would draw where nobody looks.
TEST_F(SplashTest, LaunchKeepsTheViewThatTheHostGaveAndStartsOnTheSplash) {
  Director& director = Director::getInstance();
  const GLView* hosts = director.getGLView();
  ASSERT_TRUE(Application::getInstance()->onLaunch());
  frame();
  EXPECT_EQ(director.getGLView(), hosts);
  EXPECT_NE(running<DefaultScene>(), nullptr);
}

TEST_F(SplashTest, AChainOfSheetsPlaysFrameByFrameAndEndsByGoingHome) {
  // The sheet has four cells but three frames are asked for, so the black cell must never appear.
  const std::string sheet = writePicture("sheet.png", {40, 40}, {{kRed, kGreen}, {kBlue, kSolidBlack}});
  open<DefaultScene>().playAnim(2, 2, 3, {50, 50}, sheet, 0, 0.1f);
  // Half a frame's offset puts each sample in the middle of a frame: 0.05, 0.15, 0.25 and 0.35 s.
  // The fourth still finds blue, since the last frame stays.
  wait(0.05f);
  for (const Color4B color : {kRed, kGreen, kBlue, kBlue}) {
    EXPECT_THAT(pixelAt({50, 50}), looksLike(color));
    wait(0.1f);
  }
  // The samples took 0.45 s, so the two checks fall at 2.85 s and 3.05 s, on either side of that
  // end.
  wait(2.4f);  // the chain's own 33 frames end 2.94 s after the start
  EXPECT_FALSE(isLeaving());
  wait(0.2f);
  EXPECT_TRUE(isLeaving());
  EXPECT_THAT(device().textsOf("missing"), IsEmpty());
}

class HomeTest : public GameTest {
 protected:
  HomeTest() { open<HomeScene>(); }

  static Vec2 centreOf(const char* slot) {
    // The corners are read anew on each call, so key() follows the key wherever it has been
    // dragged. Halfway between opposite corners is the centre even when the slot is turned.
    const Slot::Corners& corners = view<SkeletonAnimation>("home").findSlot(slot)->corners;
    return (corners.topLeft + corners.bottomRight) / 2;
  }
  static Vec2 key() { return centreOf("yaoshi"); }
  static Vec2 lock() { return centreOf("yaoshi1"); }
};

TEST_F(HomeTest, TheKeyFollowsOneFingerThatBeganOnItAndStaysWhereItIsLetGo) {
  const Vec2 start = key();
  // A drag that merely ends on the key, and one that starts on the lock, must not take hold of it.
  // The hand therefore still shows.
  drag(start - Vec2{200, 0}, start, 5);
  drag(lock(), lock() + Vec2{5, 0}, 2);
  EXPECT_THAT(key(), isNear(start));
  EXPECT_TRUE(view("hand").isVisible());

  down(start);
  // The second finger also lands on the key, but neither its move nor its end may count. The key
  // ends 150 below the start, where the first finger took it.
  down(start, 1);
  move(start + Vec2{0, 90}, 1);
  move(start - Vec2{0, 150});
  cancel(1);
  cancel();
  EXPECT_THAT(key(), isNear(start - Vec2{0, 150}));
  EXPECT_FALSE(view("hand").isVisible());

  drag(key(), start, 3);
  EXPECT_THAT(key(), isNear(start));
  EXPECT_THAT(sounds(), ElementsAre("sound/home/title.mp3"));
}

TEST_F(HomeTest, TheLockOpensOnceAndTheStoryFollowsItsAnimation) {
  // Drops the title sound, so that the list below holds just what the lock plays.
  device().forgetEvents();
  drag(key(), lock(), 1);
  // The lock is already open here. A second opening would add another sound to the list.
  drag(key(), lock() + Vec2{3, 0}, 2);
  EXPECT_THAT(sounds(), ElementsAre("sound/home/kaisuo.mp3"));
  EXPECT_EQ(view<SkeletonAnimation>("home").findSlot("yaoshi")->alpha, 0);
  EXPECT_EQ(view<SkeletonAnimation>("home").findSlot("yaoshi1")->alpha, 1);
  wait(1.8f);
  EXPECT_FALSE(isLeaving());
  wait(0.2f);
  EXPECT_TRUE(isLeaving());
}

TEST_F(HomeTest, ADelayedEntryDiesWithItsScreen) {
  running<HomeScene>()->gotoNextScene();
  run(Scene::create());
  wait(1);
  EXPECT_FALSE(isLeaving());
}

TEST_F(HomeTest, OnlyTheFirstHomeAndEachReturnFromTheBackgroundAskForAnAd) {
  // The fixture has already opened one home screen, so this is the second, and the single "ad"
  // event belongs to the first.
  open<HomeScene>();
  EXPECT_THAT(device().textsOf("ad"), ElementsAre("2723"));
  Application::getInstance()->onEnterBackground();
  EXPECT_FALSE(Director::getInstance().isAnimating());
  Application::getInstance()->onEnterForeground();
  EXPECT_TRUE(Director::getInstance().isAnimating());
  EXPECT_THAT(device().textsOf("ad"), ElementsAre("2723", "2723"));
}

class StoryTest : public GameTest {
 protected:
  /// Whether the page shows any ink at about this height.
  static bool isWrittenAt(float y) {
    const RefPtr<Image> shot = Director::getInstance().takeScreenshot();
    for (int x = 146; x < 260; ++x) {
      // Image rows count from the top and y from the bottom, hence the subtraction. The height
      // must be above 0, because 0 would name the row past the last one.
      if (shot->getPixel(x, shot->getHeight() - static_cast<int>(y)).g < 100) return true;
    }
    return false;
  }
};

TEST_F(StoryTest, ThePageIsUncoveredFromTheTopWhileThePenMakesSeventeenStrokes) {
  open<StoryScene>();
  Node& pen = view("pen");
  // The pen is hidden so that its own dark pixels cannot pass for ink. Its position still changes
  // and can be checked.
  pen.setVisible(false);
  wait(2 * 1.16f + 0.58f);
  EXPECT_THAT(pen.getPosition(), isNear({460, 365}, 6));
  EXPECT_TRUE(isWrittenAt(692));
  EXPECT_FALSE(isWrittenAt(272));
  wait(18);
  EXPECT_THAT(pen.getPosition(), isNear({300, 445 - 530}));
  EXPECT_TRUE(isWrittenAt(272));
}

TEST_F(StoryTest, LeftAloneItFallsSilentAndLeavesOnTime) {
  open<StoryScene>();
  // The pencil still sounds at 21.4 s, both sounds have stopped by 21.7 s, and the screen is being
  // left by 21.9 s. The pencil stops first here, whereas a skip stops the story's voice first.
  wait(21.4f);
  EXPECT_THAT(device().getRunningLoops(), ElementsAre("bgmsound/Pencil1.mp3"));
  wait(0.3f);
  EXPECT_THAT(device().textsOf("stop"), ElementsAre("bgmsound/Pencil1.mp3", "sound/story/story.mp3"));
  EXPECT_FALSE(isLeaving());
  wait(0.2f);
  EXPECT_TRUE(isLeaving());
}

TEST_F(StoryTest, OnlyTheFirstStoryIgnoresTouchesUntilItsSkipShowsButItsQuitQuestionAnswersAtOnce) {
  for (const bool first : {true, false}) {
    open<StoryScene>();
    // Something on the screen under the lock, clear of the dialog's buttons.
    int presses = 0;
    Sprite* beside = show(Sprite::create(writePicture("beside.png", {60, 60}, kRed)), Vec2{60, 60});
    // Counts finished touches alone, so one tap adds one.
    UtilSet::addNodeEvent(beside, [&presses](Node&, TouchPhase phase) { presses += phase == TouchPhase::Ended; });
    tap(view("skip"));
    back();
    wait(0.3f);
    // This tap falls while the question is open and is not counted even in the second round, where
    // the total after both taps is 1.
    tap(*beside);
    tap(view("btn_no"));
    EXPECT_EQ(dialog(), "");
    tap(*beside);
    EXPECT_EQ(presses, first ? 0 : 1);
    // Skip is still hidden 4.4 s after the question was asked and shows by 4.9 s. In the first
    // round the lock ends with that, so the last tap is the first to count.
    wait(4.1f);
    tap(*beside);
    EXPECT_FALSE(view("skip").isVisible());
    EXPECT_FALSE(isLeaving());
    EXPECT_EQ(presses, first ? 0 : 2);
    wait(0.5f);
    EXPECT_TRUE(view("skip").isVisible());
    tap(*beside);
    EXPECT_EQ(presses, first ? 1 : 3);
  }
}

TEST_F(StoryTest, IsLeftOnceWhenSkipIsPressedTwiceOrJustBeforeTheEnd) {
  // 21.3 s is shortly before the story would end by itself, so the skip and the natural end
  // compete to leave.
  for (const float seconds : {6.f, 21.3f}) {
    device().forgetEvents();
    open<StoryScene>();
    wait(seconds);
    tap(view("skip"));
    EXPECT_THAT(device().textsOf("stop"), ElementsAre("sound/story/story.mp3", "bgmsound/Pencil1.mp3"));
    wait(0.1f);
    tap(view("skip"));
    wait(0.25f);  // the first entry has begun, and a second would come within the next 0.1 s
    // Remembers which scene is fading in. If a second entry followed, another scene would be
    // running a second later. The cast throws when no fade is under way, which fails the test.
    const WeakPtr<Scene> loading = dynamic_cast<TransitionFade&>(scene()).getIncoming();
    wait(1);
    EXPECT_EQ(loading, &scene());
    wait(8);
    EXPECT_THAT(device().textsOf("screen"), ElementsAre("dorvi2.0_noncore_story", "dorvi2.0_map"));
  }
}

TEST_F(StoryTest, NothingOfItOutlivesItsScreen) {
  open<StoryScene>();
  run(Scene::create());
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());
  GameHelper::lockScreen();
  // A story timer that outlived its screen would release this lock on a scene that is not its own.
  // The 23 s wait runs past the story's natural end, so a changed child count would show it.
  const auto locks = scene().getChildren().size();
  wait(23);
  EXPECT_EQ(scene().getChildren().size(), locks);
  EXPECT_FALSE(isLeaving());

  open<StoryScene>().gotoNextScene();  // skipped, and then left another way before the map is entered
  run(Scene::create());
  wait(1);
  EXPECT_FALSE(isLeaving());
}

using MapTest = GameTest;

TEST_F(MapTest, TheSignsBlinkInTheOrderOfTheActivities) {
  open<MapScene>();
  std::string order;
  for (int step = 0; step < 9; ++step) {
    // The first wait is longer so that each sample falls a little after a change instead of right
    // on it.
    wait(step == 0 ? 0.6f : 0.5f);
    for (const char* name : {"1", "2", "3", "4", "5"}) order += view(name).isVisible() ? "" : name;
  }
  // Nine samples give seven digits, so at least two of them found every sign visible.
  EXPECT_EQ(order, "4312543");
}

TEST_F(MapTest, AChoiceIsAnnouncedAndShutsOutEveryOtherFinger) {
  open<MapScene>();
  const Vec2 knitting = view("4").getWorldBox().centre();
  // A press that slides off its sign before it ends chooses nothing.
  drag(knitting, {320, 480}, 2);
  // The second finger rests on sign 4 while the first chooses 3. Letting go afterwards must not
  // make a second choice.
  down(knitting, 1);
  tap(view("3"));
  up(knitting, 1);
  tap(view("5"));
  tap(view("btn_home"));
  EXPECT_THAT(sounds(), ElementsAre("map/Makeup.mp3", "bgmsound/got.mp3"));
  EXPECT_THAT(device().textsOf("log"), Contains("touch ~~~ 3"));
  wait(1.3f);
  EXPECT_FALSE(isLeaving());
  EXPECT_EQ(view<SkeletonAnimation>("heroine").getCurrentAnimation(0), "choose2");
}

TEST_F(MapTest, ItsGoHomeQuestionAnswersAtOnceWhileAChoiceIsUnderWay) {
  const auto chooseAndAsk = [this](const char* button) {
    open<MapScene>();
    // Cleared after opening, so the map's own "screen" event stays out of the lists below.
    device().forgetEvents();
    tap(view("3"));
    back();
    answer(button);
    EXPECT_EQ(dialog(), "") << button;
  };
  // Answering no leaves the choice in force: the other signs stay shut and make-up follows.
  chooseAndAsk("btn_no");
  tap(view("5"));
  EXPECT_FALSE(hasLogged("touch ~~~ 5"));
  wait(8);
  EXPECT_THAT(device().textsOf("screen"), ElementsAre("dorvi2.0_core_makeup"));

  // Answering yes drops the choice, so the cover is the one screen reported.
  chooseAndAsk("btn_yes");
  wait(8);
  EXPECT_THAT(device().textsOf("screen"), ElementsAre("dorvi2.0_cover"));
}

using MissingAssetsTest = StageTest;

TEST_F(MissingAssetsTest, TheOpeningScreensRunWithoutAnyOfTheirAssets) {
  for (const auto build : {DefaultScene::scene, HomeScene::scene, MapScene::scene, StoryScene::scene}) {
    Director::getInstance().replaceScene(build());
    wait(3);
    drag({300, 466}, {535, 660}, 3);
    back();
  }
  // The story was opened last. With its 3 s in the loop this wait outlasts it, so it must reach
  // the map unaided.
  wait(24);
  EXPECT_EQ(device().textsOf("screen").back(), "dorvi2.0_map");
}

}  // namespace

}  // namespace velmaroth
