// The bar of the chosen garment kind's four styles. A touch on one marks it and reports its number.
#pragma once

#include <string>

#include "Classes/sprites/IconBar.h"

namespace velmaroth {

class IconPageBar final : public IconBar {
 public:
  static constexpr int kBorderTag = 22645;
  static constexpr const char* kBorderPicture = "content/ui/item_border.png";

  static std::string iconPicture(int kind, int style);

  static IconPageBar* create() { return autoreleased<IconPageBar>(); }

  /// Call it once, after the content size and the page count are set. The buttons stand centred on the bar's position.
  void displayUI();
  void initPageView();
  /// The first page's button of that style; null when there is none.
  Widget* getItemWidget(int tag) const;
  /// Hears the buttons.
  void onToolClick(Widget& sender, TouchPhase type);
  /// Chooses a style without a touch, and leaves the borders as they are.
  void iconChange(int tag);
  int getSelectedTag() const { return _selectedTag; }

  void viewEnter();
  void viewOut();

  Vec2 getInPoint() const { return _inPoint; }
  void setInPoint(Vec2 point) { _inPoint = point; }
  int getPagCount() const { return _pagCount; }
  void setPagCount(int count) { _pagCount = count; }
  std::string getKindcName() const { return _kindName; }
  void setKindcName(std::string name) { _kindName = std::move(name); }

  // Only a touch moves the border, and the bar does not scroll by itself.
  static void showSelIcon(int /*tag*/, bool /*show*/) {}
  static void scrollAnimation() {}

  std::function<void(int)> iconClickCallBack;

 private:
  Widget* makeButton(int style);

  int _selectedTag = 0;
  bool _clickLocked = false;
  Vec2 _inPoint;
  int _pagCount = 0;
  std::string _kindName;
};

}  // namespace velmaroth
