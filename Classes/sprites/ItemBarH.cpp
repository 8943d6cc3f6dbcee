/*
 * Fills a scrolling list from numbered picture files, tracks the chosen icon and animates both the
 * list and the bar. `displayUI` creates the list, and until then the methods that need it return
 * early. `initIconList` refills it and starts a tour, during which the list takes no touches. The
 * tour and the slides are all actions on the bar itself, so `stopAnimations` ends them together.
 */
#include "Classes/sprites/ItemBarH.h"

#include "Classes/GameData.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Notify.h"
#include "engine/ui/Button.h"
#include "framework/services/FileUtility.h"

namespace velmaroth {
namespace {

constexpr int kContentOrder = 21;
constexpr int kIconOrder = 3;
constexpr int kBorderTag = 22645;
constexpr Vec2 kBottomMiddle{0.5f, 0};
constexpr float kVerticalListHeight = 110;
constexpr float kItemGap = 10;

constexpr float kTourSeconds = 0.7f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSettleSeconds = 0.35f;

void showBorder(const Node& icon, bool visible) {
  if (Node* border = icon.getChildByTag(kBorderTag)) border->setVisible(visible);
}

}  // namespace

bool ItemBarH::init() {
  // `displayUI` passes this on to `initIconList`, which fills nothing for a group of 0.
  groupIndex = 1;
  _showsIconBg = _runsAnimation = true;
  _uiDir = "common";
  return true;
}

void ItemBarH::displayUI() {
  const float width = getContentSize().width;
  if (!_bgName.empty()) {
    bgSprite = Sprite::createOrBlank(_bgName);
    bgSprite->setAnchorPoint(kBottomMiddle);
    bgSprite->setPosition({width / 2, 0});
    addChild(bgSprite, kContentOrder);
  }
  listView = ListView::create();
  listView->setDirection(_vertical ? ListView::Direction::Vertical : ListView::Direction::Horizontal);
  // The icon size has to be set before this: it gives a horizontal list its height, and later the
  // items their size.
  listView->setContentSize({width, _vertical ? kVerticalListHeight : _iconSize.height});
  listView->setBounceEnabled(true);
  listView->setItemsMargin(kItemGap);
  listView->setAnchorPoint(kBottomMiddle);
  addChild(listView, kContentOrder);
  initIconList(groupIndex);
}

void ItemBarH::onEnter() {
  Node::onEnter();
  if (listView) listView->jumpToEnd();
}

void ItemBarH::initIconList(int group) {
  if (group <= 0 || !listView) return;
  // The folder is worked out anew at each refill, so icons follow a change of tool once the bar is
  // refreshed.
  const std::string folder = format("content/%s/%s/icon", _funcName, GameData::getInstance()->getToolName());
  const int count = FileUtility::getImgFileCount(folder);
  logLine("%s holds %d icons", folder, count);

  listView->removeAllItems();
  listView->setScrollBarEnabled(false);
  // The files have to be numbered from 1 without gaps: with three files named 1, 2 and 4, the
  // third item stays empty and 4 is not shown.
  for (int number = 1; number <= count; ++number)
    listView->pushBackItem(createItem(format("%s/%d.png", folder, number), number));
  viewEnter();
}

Widget* ItemBarH::createItem(const std::string& iconPath, int number) {
  Layout* item = Layout::create(_iconSize);
  item->setTag(number);
  Button* icon = Button::create(iconPath);
  // The bare item still takes its place in the list, so number and position stay in step for
  // `getItemWidget`.
  if (!icon) return item;
  icon->setTouchCallback([this](Widget& sender, TouchPhase phase) { onItem(sender, phase); });
  icon->setPosition(_iconSize.centre());
  item->addChild(icon, kIconOrder, number);

  Sprite* border = Sprite::createOrBlank("content/ui/item_border.png");
  border->setPosition(icon->getContentCentre());
  border->setVisible(false);
  icon->addChild(border, 0, kBorderTag);
  return item;
}

void ItemBarH::changeItem(int group) {
  groupIndex = group;
  // Must come before the refill, which starts a new tour. If the old one were 0.5 seconds in, its
  // last step would otherwise give the touches back 0.2 seconds into the new one.
  stopAnimations();
  initIconList(group);
}

Widget* ItemBarH::getItemWidget(int index) const {
  if (!listView || index <= 0 || index > std::ssize(listView->getItems())) return nullptr;
  // Gives the item that wraps the icon, not the button that `onItem` receives; item 1 is at index
  // 0.
  return dynamic_cast<Widget*>(listView->getItems()[index - 1].get());
}

void ItemBarH::onItem(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || !listView) return;
  // The borders are cleared on all icons first, so one mark remains whichever was chosen before.
  for (const auto& item : listView->getItems()) {
    for (const auto& icon : item->getChildren()) showBorder(*icon, false);
  }
  showBorder(sender, true);
  selectedIndex = sender.getTag();
  // Held weakly, so a refill can drop the button; `selectedIndex` keeps its number even then.
  selectedItem = &sender;
  notify(itemCallBack, sender.getTag(), false);
}

void ItemBarH::viewEnter() {
  if (!listView) return;
  const auto startTour = [this] {
    listView->setTouchEnabled(false);
    // A vertical list is not scrolled, but its touches are still held back for the 0.7 seconds.
    if (_vertical) return;
    listView->jumpToEnd();
    listView->scrollToStart(kTourSeconds, ease::linear);
  };
  runAction(sequence({call(startTour), after(kTourSeconds, [this] { listView->setTouchEnabled(true); })}));
}

void ItemBarH::viewOut() {
  runAction(moveTo(kSlideSeconds, _outPoint));
}

void ItemBarH::itemBarShow(bool show) {
  // Without this, the last step of an earlier slide could put the bar back at the opposite place.
  stopAnimations();
  const Vec2 place = show ? _inPoint : _outPoint;
  // The place is copied, so both steps aim at one point even if the owner changes it meanwhile.
  // The final set comes 0.35 seconds after the slide, 0.65 from the start.
  runAction(sequence({moveTo(kSlideSeconds, place), after(kSettleSeconds, [this, place] { setPosition(place); })}));
}

void ItemBarH::stopAnimations() {
  stopAllActions();
  // A tour that is cut short would never give the list its touches back.
  if (listView) listView->setTouchEnabled(true);
}

void ItemBarH::setShowBtnDown(bool visible) {
  if (downButton) downButton->setVisible(visible);
}

}  // namespace velmaroth
