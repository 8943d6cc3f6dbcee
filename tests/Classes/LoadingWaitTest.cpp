/*
 * Checks how long the loading wait between scenes lasts, what prolongs it and which entries it
 * ignores. The cases drive the shared controllers on a stepped device, whose clock moves with the
 * frames, so that waits can be measured to within about a frame. The end of the wait is not yet
 * the new scene: a fade follows, so cases that look at the new screen wait about a second more.
 */
#include <thread>

#include "Classes/GameData.h"
#include "Classes/SceneEnterController.h"
#include "Classes/scene/HomeScene.h"
#include "Classes/scene/LoadingLayer.h"
#include "Classes/scene/LoadingScene.h"
#include "Classes/scene/MapScene.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using Ads = SteppedDevice::Ads;

class LoadingWaitTest : public GameTest {
 protected:
  /// Runs until the wait ends, and gives the seconds that it took.
  double finishWait() {
    // The limit of 20 seconds ends the loop when a wait hangs, so that the caller's check fails
    // instead of the test running for ever.
    const double start = device().getSeconds();
    while (_wait.isWaiting() && device().getSeconds() < start + 20) frame();
    return device().getSeconds() - start;
  }
  // Steps frames until the clock stands at that tenth of a second, since the length of a wait
  // depends on where in the second it starts. Tenth 9 is frame 54 of 60; rounding absorbs the
  // error of the floating-point clock.
  void waitForTenthOfSecond(int tenth) {
    const auto framesIntoSecond = [this] { return std::lround(device().getSeconds() * 60) % 60; };
    while (framesIntoSecond() != tenth * 6L) frame();
  }

  SceneController& _wait = *SceneController::getInstance();
  SceneEnterController& _entries = *SceneEnterController::getInstance();
};

TEST_F(LoadingWaitTest, LastsAsLongAsTheClockAndTheAdDemand) {
  struct Case {
    const char* name;
    bool asksForAd;
    Ads ads;
    int startTenth;
    double seconds;
  };
  // A start at tenth 9 shortens the wait by 0.75 s, without an ad (2 to 1.25) and with a silent
  // one (5 to 4.25). The last row repeats the silent ad right after the open one, so state left
  // over from that ad would show as a time other than 5.
  for (const Case& test : {
           Case{"no ad, on the second", false, Ads::Silent, 0, 2},
           Case{"no ad, just before the second turns", false, Ads::Silent, 9, 1.25},
           Case{"the ad fails", true, Ads::Fail, 0, 2},
           Case{"the ad never answers", true, Ads::Silent, 0, 5},
           Case{"the ad never answers, late start", true, Ads::Silent, 9, 4.25},
           Case{"the ad stays open for 8 s", true, Ads::Open, 0, 9.25},
           Case{"an earlier open ad is forgotten", true, Ads::Silent, 0, 5},
       }) {
    SCOPED_TRACE(test.name);
    device().ads = test.ads;
    waitForTenthOfSecond(test.startTenth);
    // Drops the events of the row before, so that the ad count below is this row's own.
    device().forgetEvents();
    test.asksForAd ? _entries.enterMapSceneWithAds() : _entries.enterMapScene();
    // The tolerance is a little more than one frame, which is 1/60 s or about 0.017.
    EXPECT_NEAR(finishWait(), test.seconds, 0.02);
    EXPECT_EQ(device().textsOf("ad").size(), test.asksForAd ? 1 : 0);
    wait(1.1f);
    EXPECT_NE(running<MapScene>(), nullptr);
  }
}

TEST_F(LoadingWaitTest, AnotherAdThatComesAndGoesDuringTheFadeDoesNotHoldItForEver) {
  device().ads = Ads::Silent;
  _entries.enterMapSceneWithAds();
  // The ad is reported shown and closed before any frame has passed. The wait must still end at
  // about the 5 s of a silent ad.
  _wait.setAdsShow();
  _wait.setAdClose(true);
  EXPECT_LT(finishWait(), 5.3);
}

TEST_F(LoadingWaitTest, AClockThatIsSetBackDoesNotHoldIt) {
  struct : Device {
    // Staying an hour below the maximum leaves room to add to the time without overflow.
    WallTime now() const override { return WallTime::max() - std::chrono::hours(1); }
  } farAhead;
  Device::install(&farAhead);
  _entries.enterMapScene();
  // From here the clock reads far earlier than when the wait began. The local device must also be
  // replaced before it goes out of scope.
  Device::install(&device());
  EXPECT_LT(finishWait(), 2.6);
}

TEST_F(LoadingWaitTest, EveryActivityEntryCountsAndOnlyThoseWithCrossAskForAnAd) {
  using Entries = SceneEnterController;
  struct Case {
    const char* screen;
    void (Entries::*plain)();
    void (Entries::*withCross)();
  };
  // Runs on through the whole table: five screens with two entries each bring it to 10.
  int count = 0;
  for (const Case& test : {
           Case{"makeup", &Entries::enterMakeUpScene, &Entries::enterMakeUpSceneWithCross},
           Case{"hair", &Entries::enterHairSalonScene, &Entries::enterHairSalonSceneWithCross},
           Case{"dress", &Entries::enterDressScene, &Entries::enterDressSceneWithCross},
           Case{"knit", &Entries::enterKnitScene, &Entries::enterKnitSceneWithCross},
           Case{"letter", &Entries::enterLetterScene, &Entries::enterLetterSceneWithCross},
       }) {
    SCOPED_TRACE(test.screen);
    for (const auto entry : {test.plain, test.withCross}) {
      device().forgetEvents();
      std::invoke(entry, _entries);
      finishWait();
      wait(1.1f);
      EXPECT_THAT(device().textsOf("screen"), testing::ElementsAre(testing::HasSubstr(test.screen)));
      // The pointer to the method tells which of the two entries has run; only the one with cross
      // may ask for an ad.
      EXPECT_EQ(device().textsOf("ad").size(), entry == test.withCross ? 1 : 0);
      EXPECT_EQ(GameData::getInstance()->getRateUsTime(), ++count);
    }
  }
}

TEST_F(LoadingWaitTest, TheNextSceneIsBuiltOnceAndNeverBeforeTheFadeIsOver) {
  int built = 0;
  // With both times at 0, the fade is what still holds the next scene back.
  _wait.setLoadingMinTime(0);
  _wait.setLoadingMaxTime(0);
  // The comma expression counts each build before it returns the scene.
  _entries.transitionScene([&] { return ++built, Scene::create(); }, 0, false);
  wait(0.95f);
  EXPECT_EQ(built, 0);
  wait(3);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(_wait.getNextScene(), nullptr);
}

TEST_F(LoadingWaitTest, AnEntryDuringAnotherIsIgnoredAndAnOpenDialogIsClosed) {
  _entries.dialogEnterHomeScene(nullptr);
  _entries.enterMapScene();
  EXPECT_EQ(dialog(), "");
  // The waits add up, so the entries are tried at 0, 0.5 and 1.5 s, in different stages of the
  // transition.
  for (const float seconds : {0.f, 0.5f, 1.f}) {
    wait(seconds);
    _entries.enterHomeSceneWithCrossPromo();
    _entries.enterKnitSceneWithCross();
  }
  wait(5);
  EXPECT_THAT(device().textsOf("screen"), testing::ElementsAre("dorvi2.0_map"));
  EXPECT_THAT(device().textsOf("ad"), testing::IsEmpty());
  // Neither the map entry nor the ignored knit entries may raise the count.
  EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 0);
}

TEST_F(LoadingWaitTest, APushedWaitWithoutANextSceneReturnsToTheSceneUnderIt) {
  const Scene* under = &scene();
  _wait.pushLoaing(LoadingLayer::create());
  // The repeated pushes must leave nothing on the stack, or the end of the wait would not lead
  // straight back to `under`.
  for (const float seconds : {0.2f, 0.6f}) {
    wait(seconds);
    _wait.pushLoaing(LoadingLayer::create());  // during the fade, and then on the loading scene
  }
  EXPECT_TRUE(_wait.isInloading());
  finishWait();
  frame();
  EXPECT_EQ(&scene(), under);
  EXPECT_FALSE(_wait.isInloading());
}

TEST_F(LoadingWaitTest, PicturesThatAreLoadingHoldTheWaitUntilTheLastHasArrived) {
  auto* loading = LoadingScene::create();
  _wait.setLoadingMinTime(0);
  _wait.setNextScene(Scene::create);
  _wait.replaceScene(loading);
  // With no minimum time and the ad closed, only the pictures are left to hold the wait.
  _wait.setAdClose(true);
  frame();
  loading->loadRes("bg/map.png");
  loading->loadRes("bg/home.png");
  _wait.timeCheckSchedule(0);
  EXPECT_TRUE(_wait.isWaiting());

  while (_wait.isWaiting()) {  // decoding takes real time, so the game's clock is kept still
    std::this_thread::yield();
    // Takes in the pictures decoded so far; the check after it then sees whether one is still due.
    TextureCache::getInstance().finishLoads();
    _wait.timeCheckSchedule(0);
  }
  EXPECT_NE(TextureCache::getInstance().getTextureForKey("bg/home.png"), nullptr);
}

TEST_F(LoadingWaitTest, TheScreenFillsItsBarIn44FramesAndFreesThePicturesOfTheLast) {
  open<HomeScene>();
  _entries.enterMapScene();
  wait(43.f / 60);
  // During the fade the loading scene is only the incoming half of the transition, so the bar is
  // looked up there.
  const auto* bar = dynamic_cast<TransitionFade&>(scene()).getIncoming()->findByName<ProgressTimer>("progress");
  // The bar gains 2.3 a frame: 43 frames make 98.9, and the 44th would make 101.2 but stops at
  // 100.
  EXPECT_NEAR(bar->getPercentage(), 98.9, 0.01);
  frame();
  EXPECT_EQ(bar->getPercentage(), 100);
  // Brings the total to about 1.13 s, past the fade, when the home screen's picture must be gone.
  wait(0.4f);
  EXPECT_EQ(TextureCache::getInstance().getTextureForKey("bg/home.png"), nullptr);
}

}  // namespace

}  // namespace velmaroth
