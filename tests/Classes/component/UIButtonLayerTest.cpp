/*
 * Works the button bar by taps and reads the results from the recorded device events, the open
 * dialog and the running scene. The side panel has one button that toggles it, and it can also
 * fold by code or show itself briefly on entry. Leaving for home or map goes through a question
 * first, then a delayed change of scene.
 */
#include "Classes/GameData.h"
#include "Classes/component/Prompts.h"
#include "Classes/component/UIButtonLayer.h"
#include "Classes/scene/HomeScene.h"
#include "Classes/scene/MapScene.h"
#include "framework/services/CMAudioUtil.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

class UIButtonLayerTest : public GameTest {
 protected:
  // The button toggles, so a second call folds the panel again. The wait lets the movement end
  // before the next tap.
  void unfold() {
    tap(view("btn_unfold"));
    wait(0.4f);
  }
  /// Whether a tap where the unfolded panel has its more-games button reaches that button.
  bool isPanelOut() {
    // Earlier events are dropped so that an old "more" cannot pass for this tap's. The tap goes to
    // a fixed point, since a lookup by name would also find the button while it is folded away.
    device().forgetEvents();
    tap({322, 916});
    return !device().textsOf("more").empty();
  }

  UIButtonLayer* _bar = &open<UIButtonLayer>();
};

TEST_F(UIButtonLayerTest, ThePanelUnfoldsForThePlayerAndFoldsForTheScreen) {
  int openings = 0;
  _bar->settingOpenCall = [&] { ++openings; };
  EXPECT_FALSE(isPanelOut());
  unfold();
  EXPECT_TRUE(isPanelOut());
  EXPECT_TRUE(_bar->isSettingOpen());

  _bar->closeSetting();
  wait(0.4f);
  EXPECT_FALSE(isPanelOut());
  EXPECT_FALSE(_bar->isSettingOpen());
  unfold();
  // Only the two unfoldings count; closeSetting in between does not call back.
  EXPECT_EQ(openings, 2);
  unfold();
  EXPECT_FALSE(isPanelOut());
}

TEST_F(UIButtonLayerTest, TheGlimpseEndsFoldedUnlessThePlayerHasUnfoldedMeanwhile) {
  _bar->playEnterAction();
  wait(0.25f);
  EXPECT_TRUE(isPanelOut());
  wait(0.5f);
  EXPECT_FALSE(isPanelOut());

  _bar->playEnterAction();
  // Unfolding during the glimpse has to cancel its own folding, which would otherwise shut the
  // panel by the time of the check.
  unfold();
  wait(0.5f);
  EXPECT_TRUE(isPanelOut());
}

TEST_F(UIButtonLayerTest, TheSoundSwitchHoldsFromScreenToScreen) {
  unfold();
  tap(view("btn_music"));
  EXPECT_FALSE(CMAudioUtil::getAudioState());
  open<UIButtonLayer>();
  // Selected stands for sound off, and the new bar takes that state over from the last one.
  EXPECT_TRUE(view<CheckBox>("btn_music").isSelected());
  unfold();
  tap(view("btn_music"));
  EXPECT_TRUE(CMAudioUtil::getAudioState());
}

TEST_F(UIButtonLayerTest, HomeAndMapAskFirstAndOnlyHomeBringsAnAd) {
  const Scene* before = &scene();
  tap(view("btn_home"));
  EXPECT_EQ(dialog(), "title2");
  answer("btn_no");
  // As long as the wait after "yes" below, so a change of scene that was wrongly under way would
  // have shown.
  wait(4);
  EXPECT_EQ(&scene(), before);

  tap(view("btn_map"));
  EXPECT_EQ(dialog(), "title1");
  answer("btn_yes");
  wait(4);
  ASSERT_NE(running<MapScene>(), nullptr);
  EXPECT_THAT(device().textsOf("ad"), testing::IsEmpty());
  for (const char* name : {"btn_map", "btn_next", "btn_camera"}) EXPECT_FALSE(view(name).isVisible()) << name;

  tap(view("btn_home"));
  answer("btn_yes");
  // The ad comes early in the wait, well before the home scene is checked for.
  wait(1.1f);
  EXPECT_EQ(device().textsOf("ad").size(), 1);
  wait(3);
  EXPECT_NE(running<HomeScene>(), nullptr);
}

TEST_F(UIButtonLayerTest, TheDelegateHearsReleasesOnly) {
  std::vector<std::string> heard;
  // The listener does no filtering by phase, so one name per tap shows that other phases never
  // reach it. The drag ends away from the home button and must not be heard.
  _bar->setDelegate([&](Widget& sender, TouchPhase) { return heard.push_back(sender.getName()), true; });
  drag(view("btn_home").getWorldBox().centre(), {320, 480}, 2);
  tap(*_bar->getNextButton());
  tap(*_bar->getCameraButton());
  EXPECT_THAT(heard, testing::ElementsAre("btn_next", "btn_camera"));
  EXPECT_EQ(dialog(), "");
}

TEST_F(UIButtonLayerTest, TheRatePromptIsDueOnEveryThirdEntry) {
  for (int entries = 1; entries <= 6; ++entries) {
    GameData::getInstance()->setRateUsTime(entries);
    Prompts::askToRateWhenDue(*_bar);
    ASSERT_EQ(dialog(), entries == 3 || entries == 6 ? "rate" : "") << entries;
    // Declining at the third entry leaves the prompt due again at the sixth, where accepting it
    // sends the one "rate" event.
    if (!dialog().empty()) answer(entries == 3 ? "btn_no" : "btn_yes");
  }
  EXPECT_EQ(device().textsOf("rate").size(), 1);
}

}  // namespace

}  // namespace velmaroth
