// A bar that lists the icons of the current tool's folder, marks the chosen one, and slides in and out.
#pragma once

#include <functional>

#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"

namespace velmaroth {

/// An owner makes it with `make`, sets its size and properties, and calls `displayUI`.
class ItemBarH final : public Node {
 public:
  std::function<void(int index, bool flag)> itemCallBack;
  int groupIndex = 0;
  RefPtr<ListView> listView;
  RefPtr<Sprite> bgSprite;
  /// The owner's to supply.
  RefPtr<Node> downButton;
  long selectedIndex = 0;
  WeakPtr<Widget> selectedItem;

  bool init();
  void displayUI();
  void onEnter() override;

  /// A group of 0 or less leaves the items as they are.
  void initIconList(int group);
  void changeItem(int group);
  void refershItemBar(Ref* /*sender*/) { initIconList(groupIndex); }
  /// Counted from 1; null when there is no such item.
  Widget* getItemWidget(int index) const;
  void onItem(Widget& sender, TouchPhase phase);

  /// Runs the list from its right end to its left, to show what it holds.
  void viewEnter();
  void viewOut();
  void itemBarShow(bool show);
  void setShowBtnDown(bool visible);
  void updateOptState() {}

  /// The first folder of the icons' paths.
  const std::string& getFuncName() const { return _funcName; }
  void setFuncName(std::string name) { _funcName = std::move(name); }
  /// Empty for no background.
  const std::string& getBgName() const { return _bgName; }
  void setBgName(std::string path) { _bgName = std::move(path); }
  Vec2 getOutPoint() const { return _outPoint; }
  void setOutPoint(Vec2 point) { _outPoint = point; }
  Vec2 getInPoint() const { return _inPoint; }
  void setInPoint(Vec2 point) { _inPoint = point; }
  Size getIconSize() const { return _iconSize; }
  void setIconSize(Size size) { _iconSize = size; }
  bool getIsVerticalBar() const { return _vertical; }
  void setIsVerticalBar(bool vertical) { _vertical = vertical; }

  // These are only kept for the owner.
  const std::string& getUIDir() const { return _uiDir; }
  void setUIDir(std::string folder) { _uiDir = std::move(folder); }
  Vec2 getListViewPoint() const { return _listViewPoint; }
  void setListViewPoint(Vec2 point) { _listViewPoint = point; }
  bool getIsShowIconBg() const { return _showsIconBg; }
  void setIsShowIconBg(bool shows) { _showsIconBg = shows; }
  bool getIsRunAnimation() const { return _runsAnimation; }
  void setIsRunAnimation(bool runs) { _runsAnimation = runs; }

 private:
  Widget* createItem(const std::string& iconPath, int number);
  void stopAnimations();

  std::string _funcName;
  std::string _bgName;
  std::string _uiDir;
  Vec2 _outPoint;
  Vec2 _inPoint;
  Vec2 _listViewPoint;
  Size _iconSize;
  bool _vertical = false;
  bool _showsIconBg = false;
  bool _runsAnimation = false;
};

}  // namespace velmaroth
