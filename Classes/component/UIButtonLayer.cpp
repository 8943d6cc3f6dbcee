/*
 * Looks up the named controls of a loaded layout once, then turns their touches into scene
 * changes, prompts and sounds. Button releases go to onButtonClick, which does the bar's own work
 * first and then tells the delegate. Check boxes go to onCheckBoxClick, which switches the sound
 * or opens and closes the settings panel. The flag _settingOpen links that panel with the timed
 * glimpse of playEnterAction.
 */
#include "Classes/component/UIButtonLayer.h"

#include "Classes/SceneEnterController.h"
#include "Classes/component/Prompts.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/KPXMoreGameManager.h"
#include "framework/widgets/KPXMoreGameButton.h"

namespace velmaroth {
namespace {

constexpr float kGlimpseSeconds = 0.3f;
constexpr Vec2 kMoreGamesDrop{0, -2};
constexpr int kMoreGamesStyle = 2;

void playClick() {
  CMAudioUtil::playEffect("ui/button_common.mp3");
}

}  // namespace

bool UIButtonLayer::init(const std::string& layout, bool /*unused*/) {
  if (!initWithCSBFile(layout)) return false;
  _next = findOrBlank("btn_next");
  _camera = findOrBlank("btn_camera");
  addMoreGamesButton();
  // The box is ticked when the sound is off, so the audio state is inverted here.
  if (auto* mute = findView<CheckBox>("btn_music")) mute->setSelected(!CMAudioUtil::getAudioState());
  return true;
}

// The blank button lets the visibility setters work without a null check when the layout has no
// such button.
Button* UIButtonLayer::findOrBlank(std::string_view name) const {
  auto* button = findView<Button>(name);
  return button ? button : autoreleased<Button>();
}

void UIButtonLayer::addMoreGamesButton() {
  auto* holder = findView<Button>("btn_more");
  if (!holder) return;
  auto* button = KPXMoreGameButton::create(true);
  button->setClickCall(showMoreGames);
  button->setPosition(holder->getContentCentre() + kMoreGamesDrop);
  holder->addChild(button);
}

void UIButtonLayer::playEnterAction() {
  playUIAction("in");
  runAction(after(kGlimpseSeconds, [this] {
    if (!_settingOpen) playUIAction("out");  // a quick player has unfolded the panel meanwhile
  }));
}

void UIButtonLayer::openSetting() {
  playUIAction("in");
  // The flag is raised after this call, so isSettingOpen() still answers false inside
  // settingOpenCall.
  if (settingOpenCall) settingOpenCall();
  _settingOpen = true;
}

void UIButtonLayer::closeSetting() {
  if (auto* unfold = findView<CheckBox>("btn_unfold")) unfold->setSelected(false);
  playUIAction("out");
  _settingOpen = false;
}

void UIButtonLayer::onButtonClick(Widget& sender, TouchPhase type) {
  if (type != TouchPhase::Ended) return;
  const std::string& name = sender.getName();
  if (name == "btn_home") {
    playClick();
    SceneEnterController::getInstance()->dialogEnterHomeScene(&sender);
  } else if (name == "btn_map") {
    playClick();
    SceneEnterController::getInstance()->dialogEnterMapScene(nullptr);
  } else if (name == "btn_rate") {
    playClick();
    Prompts::askToRate(Director::getInstance().getRunningScene(), getUILayer());
  } else if (name == "btn_more") {
    playClick();
  }
  // Reached for whatever name was released, and after the bar's own action for it.
  if (_delegate) _delegate(sender, type);
}

void UIButtonLayer::onCheckBoxClick(CheckBox& sender, CheckBox::EventType type) {
  playClick();
  if (sender.getName() == "btn_music") {
    CMAudioUtil::switchAllAudio();
  } else if (sender.getName() == "btn_unfold") {
    type == CheckBox::EventType::Selected ? openSetting() : closeSetting();
  }
}

void showMoreGames() {
  KPXMoreGameManager::getInstance()->show(kMoreGamesStyle, nullptr);
  CMAudioUtil::playEffect("sound/ui/button_common.mp3");
}

}  // namespace velmaroth
