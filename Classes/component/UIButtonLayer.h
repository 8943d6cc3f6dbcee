// The button bar over the map and every activity. Its next and camera buttons are left to the screen.
#pragma once

#include "framework/layers/StudioLayer.h"

namespace velmaroth {

class UIButtonLayer final : public StudioLayer {
 public:
  /// Hears every release of a button that the bar handles itself.
  using Delegate = std::function<bool(Widget&, TouchPhase)>;

  static constexpr const char* kLayout = "ui/btn.csb";

  /// Never null: without its layout the bar is empty.
  static UIButtonLayer* create(const std::string& layout = kLayout, bool flag = true) {
    return make<UIButtonLayer>(layout, flag);
  }
  bool init(const std::string& layout, bool /*unused*/);

  // Never null, even when renamed: a button that the layout lacks is a blank one that is on no screen.
  Button* getNextButton() const { return _next; }
  Button* getCameraButton() const { return _camera; }

  void setMapBtnVisable(bool visible) { setViewsVisible({"btn_map"}, visible); }
  void setNextBtnVisable(bool visible) { _next->setVisible(visible); }
  void setCameraBtnVisable(bool visible) { _camera->setVisible(visible); }

  void playUIAction(const std::string& name, Loop loop = Loop::No) { getActionTimeLine().play(name, loop); }
  /// Gives a glimpse of the settings panel.
  void playEnterAction();
  bool isSettingOpen() const { return _settingOpen; }
  void closeSetting();
  void setDelegate(Delegate delegate) { _delegate = std::move(delegate); }

  /// Called when the player unfolds the settings panel.
  std::function<void()> settingOpenCall;

 private:
  void onButtonClick(Widget& sender, TouchPhase type) override;
  void onCheckBoxClick(CheckBox& sender, CheckBox::EventType type) override;
  Button* findOrBlank(std::string_view name) const;
  void addMoreGamesButton();
  void openSetting();

  RefPtr<Button> _next;
  RefPtr<Button> _camera;
  Delegate _delegate;
  bool _settingOpen = false;
};

/// What every more-games button does.
void showMoreGames();

}  // namespace velmaroth
