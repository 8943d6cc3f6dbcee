/*
 * Checks the layer's fold switch, its stack of buttons at the right edge and its music callback.
 * Buttons are stacked downwards from the top right corner and report to a delegate by name.
 * Positions are compared in world coordinates on a stage of 640 by 1200, so they also cover where
 * the panels themselves are placed.
 */
#include "Classes/component/UILayer.h"
#include "engine/action/Actions.h"
#include "framework/services/CMAudioUtil.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;

class UILayerTest : public GameTest {
 protected:
  UILayerTest() : GameTest({640, 1200}) {}

  UILayer& _panel = *show(UILayer::create());
};

TEST_F(UILayerTest, TheFoldSwitchWaitsOffScreenAndRestsAfterEachSpin) {
  auto& fold = view<CheckBox>("uiFold");
  EXPECT_THAT(fold.getWorldBox().centre(), isNear({-(fold.getContentSize().width + 16), 0}));
  EXPECT_THAT(pixelAt({62, 1170}), looksLike(kSolidBlack)) << "the strip is clipped away";
  EXPECT_TRUE(device().textsOf("missing").empty());

  // The switch rests off screen, so it is brought to where a tap can reach it.
  fold.setPosition({300, 300});
  tap(fold);
  wait(0.05f);
  EXPECT_GT(fold.getRotation(), 0);
  wait(0.4f);
  // This tap falls within the rest and is ignored: the switch stays selected and no third sound is
  // heard. The tap after a further 0.2 s works and spins it the other way.
  tap(fold);
  EXPECT_TRUE(fold.isSelected());
  wait(0.2f);
  tap(fold);
  wait(0.05f);
  EXPECT_LT(fold.getRotation(), 0);
  EXPECT_THAT(sounds(), ElementsAre("sound/ui/public/down.mp3", "sound/ui/public/down.mp3"));

  // The last spin's rest is still running here, and its end must not touch the removed switch.
  _panel.removeFromParent();
  wait(1);  // the switch is gone by the time that its rest is over
}

TEST_F(UILayerTest, ButtonsStackInTheTopRightCornerAndTellTheDelegate) {
  Button* home = Button::create(writePicture("tall.png", {100, 80}, kRed));
  Button* own = Button::create(writePicture("low.png", {60, 60}, kRed));
  own->setName("own");
  _panel.addRightPanelItem(home, UIType::Home, false);
  _panel.addRightPanelItem(own, UIType::Unnamed, true);
  // None of these moves or removes a button.
  for (const auto step : {&UILayer::hideRightPanel, &UILayer::showRightPanel, &UILayer::enterButton}) (_panel.*step)();
  // The callback fails the test if it is ever called.
  _panel.exitButton([] { ADD_FAILURE(); });
  _panel.removeRightPanelItem("uiHome");
  wait(1);
  EXPECT_EQ(_panel.getRightPanelItem("uiHome"), nullptr);
  // With a margin of 16, the 100 by 80 button is centred at 640 - 16 - 50 = 574 and 1200 - 16 - 40
  // = 1144.
  EXPECT_THAT(home->getWorldBox().centre(), isNear({574, 1144}));
  // Added with true, this button waits just outside: its centre is half its width beyond the edge,
  // 640 + 30 = 670. It hangs directly under the first, at 1104 - 30 = 1074.
  EXPECT_THAT(own->getWorldBox().centre(), isNear({670, 1074}));

  own->runAction(UILayer::getAction({594, 1074}, false));
  wait(0.6f);
  EXPECT_THAT(own->getWorldBox().origin, isNear({564, 1044}));

  // A press must also do no harm while there is no delegate.
  tap(*home);
  std::vector<std::string> pressed;
  _panel.setDelegate([&pressed](Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) pressed.push_back(sender.getName());
    return true;
  });
  home->getParent()->setPosition({});
  // Has to undo the shift of the panel above; otherwise the taps at the old places would miss.
  _panel.layoutView();
  wait(0.5f);
  tap({574, 1144});
  tap({594, 1074});
  EXPECT_THAT(pressed, ElementsAre("uiHome", "own"));
}

TEST_F(UILayerTest, ACheckBoxGivenTheMusicCallbackSwitchesTheSound) {
  CheckBox* music = CheckBox::create("ui/public/btn_Fold.png", "");
  music->setEventCallback(UILayer::musicCallBack);
  music->setPosition({300, 300});
  _panel.addChildToDynamic(music, 1);
  tap(*music);
  EXPECT_FALSE(CMAudioUtil::getAudioState());
  tap(*music);
  // Two taps, off and on again, give a single click.
  EXPECT_THAT(sounds(), ElementsAre("sound/ui/public/button_common.mp3"));
}

}  // namespace
}  // namespace velmaroth
