// A clear, screen-sized panel with a fold switch for its top left corner and a column of buttons in its top right.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

namespace velmaroth {

enum class UIType { Fold = 0, Home = 1, Music = 3, Rate = 4, More = 5, Map = 6, Unnamed = 7 };

class UILayer final : public LayerColor {
 public:
  /// Hears the touches on the right column's buttons. Its result is not used.
  using Delegate = std::function<bool(Widget&, TouchPhase)>;

  static UILayer* create() { return make<UILayer>(); }
  bool init();
  void initLayer();
  /// The fold switch is left waiting outside the screen.
  void initButton();

  void setDelegate(Delegate delegate) { _delegate = std::move(delegate); }
  /// Puts the button under those added before, or beside that place, past the right edge.
  void addRightPanelItem(Button* button, UIType type, bool offScreen);
  void addChildToDynamic(Node* node, int order) { _dynamicLayer->addChild(node, order); }
  /// Slides the panel's elements back to the middle of the screen.
  void layoutView();
  /// A button's spinning entry, for the caller to run.
  static ActionPtr getAction(Vec2 target, bool clockwise);

  void buttonCallBack(Widget& sender, TouchPhase phase);
  /// For a check box that is to switch the sound.
  static void musicCallBack(CheckBox& sender, CheckBox::EventType event);

  // This panel neither folds nor hides, and keeps its buttons by no name.
  void removeRightPanelItem(const std::string& /*name*/) {}
  Node* getRightPanelItem(const std::string& /*name*/) const { return nullptr; }
  void hideRightPanel() {}
  void showRightPanel() {}
  void enterButton() {}
  void exitButton(const std::function<void()>& /*done*/) {}
  void foldButton() {}
  void unFoldButton() {}

 private:
  void addFoldedStrip(Vec2 top);
  void toggleFold(CheckBox& box);

  RefPtr<LayerColor> _dynamicLayer;
  float _rightColumnHeight = 0;
  Delegate _delegate;
};

}  // namespace velmaroth
