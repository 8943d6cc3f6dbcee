// The bar of garment kinds: three pages, with one large card on each.
#pragma once

#include "Classes/sprites/IconBar.h"

namespace velmaroth {

struct IconName;

class IconBarLayer final : public IconBar {
 public:
  static constexpr float kHeight = 410;

  static IconBarLayer* create() { return autoreleased<IconBarLayer>(); }

  /// Call it once, after the content size is set.
  void displayUI();
  void initIconList();
  /// Hears the cards.
  void onIcon(Widget& sender, TouchPhase type) const;
  void viewOut();

  std::string getUIDir() const { return _uiDir; }
  void setUIDir(std::string folder) { _uiDir = std::move(folder); }
  bool getIsShowIconBg() const { return _showIconBg; }
  void setIsShowIconBg(bool show) { _showIconBg = show; }

  // This bar has fixed cards, and neither a scrolling list nor a down button, so these have nothing to work on.
  static void addIcon(IconName* /*icon*/) {}
  static void changeIconTexture(int /*index*/) {}
  static void showBtnDown(bool /*show*/) {}
  static void setShowBtnDown(bool /*show*/) {}
  static void viewEnter() {}
  static void scrollAnimation() {}
  static void onGold() {}

  /// Called with the kind of a released card, once `GameData` holds it, and with false.
  std::function<void(int, bool)> iconClickCallBack;

 private:
  std::string _uiDir = "common";
  bool _showIconBg = true;
};

}  // namespace velmaroth
