/*
 * Lays out the style buttons for the kind held in `GameData`, and handles the choice of one. A
 * touch goes from the button to `onToolClick`, which moves the border, and on to `iconChange`,
 * which stores the number and calls the owner. The pictures are picked when the pages are built,
 * so a new kind shows after `initPageView` runs again.
 */
#include "Classes/sprites/IconPageBar.h"

#include "Classes/GameData.h"
#include "Classes/scene/Knit/Garment.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr float kViewHeight = 105;
constexpr float kPageHeight = 103;
constexpr int kViewZ = 24;
constexpr int kButtonZ = 2;
constexpr float kLockSeconds = 0.3f;

void showBorder(const Widget* button, bool show) {
  // A style whose picture did not load has no button, hence the null check.
  if (button) button->getChildByTag(IconPageBar::kBorderTag)->setVisible(show);
}

}  // namespace

void IconPageBar::displayUI() {
  PageView* pages = getPageView();
  pages->setContentSize({getContentSize().width, kViewHeight});
  pages->setAnchorPoint({0.5f, 0});
  // The buttons stand at height 0 of their page, so clipping would cut off what hangs below that
  // edge.
  pages->setClipping(false);
  initPageView();
  addChild(pages, kViewZ);
}

void IconPageBar::initPageView() {
  const float width = getContentSize().width;
  // With a width of 500 and four styles the spacing is 100, and the buttons stand at 100, 200, 300
  // and 400.
  const float spacing = width / (Garment::kStyles + 1);
  getPageView()->removeAllItems();
  for (int number = 1; number <= _pagCount; ++number) {
    Layout* page = Layout::create({width, kPageHeight});
    getPageView()->pushBackItem(page);
    float column = 1;
    for (int style = 1; style <= Garment::kStyles; ++style) {
      Widget* button = makeButton(style);
      // The column advances only for a button that was made, so a missing picture leaves no gap in
      // the row, while the others keep their style numbers as tags.
      if (!button) continue;
      button->setPosition({std::trunc(spacing * column++), 0});
      page->addChild(button, kButtonZ, style);
    }
  }
}

std::string IconPageBar::iconPicture(int kind, int style) {
  return format("content/knit/kind/%d/%d.png", kind, style);
}

Widget* IconPageBar::makeButton(int style) {
  Button* button = Button::create(iconPicture(GameData::getInstance()->getKnitkind(), style));
  if (!button) return nullptr;
  button->setName(format("style%d", style));
  button->setTouchCallback([this](Widget& sender, TouchPhase type) { onToolClick(sender, type); });
  Sprite* border = Sprite::createOrBlank(kBorderPicture);
  border->setPosition(button->getContentCentre());
  border->setVisible(false);
  button->addChild(border, 0, kBorderTag);
  return button;
}

Widget* IconPageBar::getItemWidget(int tag) const {
  const auto& pages = getPageView()->getItems();
  return pages.empty() ? nullptr : dynamic_cast<Widget*>(pages.front()->getChildByTag(tag));
}

// Every phase of a touch counts, so a style is chosen as soon as the finger is down.
void IconPageBar::onToolClick(Widget& sender, TouchPhase /*type*/) {
  // One touch sends several phases, and the lock drops those that follow within 0.3 seconds. A
  // finger held longer can report its style again with a later phase.
  if (std::exchange(_clickLocked, true)) return;
  schedule("key_btn_schedule_after_0.3s", Timing::once(kLockSeconds), [this](float) { _clickLocked = false; });
  for (int style = 1; style <= Garment::kStyles; ++style) showBorder(getItemWidget(style), false);
  showBorder(&sender, true);
  iconChange(sender.getTag());
}

void IconPageBar::iconChange(int tag) {
  // Set before the callback, so that the listener can ask `getSelectedTag` for the new choice.
  _selectedTag = tag;
  if (iconClickCallBack) iconClickCallBack(tag);
}

void IconPageBar::viewEnter() {
  constexpr float kSettleSeconds = 0.1f;
  // Puts the bar exactly on its in point when the slide ends, and again 0.1 seconds later. It
  // reads `_inPoint` as it runs, so a point changed during the slide still counts.
  const auto settle = [this] { setPosition(_inPoint); };
  runAction(sequence({moveTo(kSlideSeconds, _inPoint), call(settle), after(kSettleSeconds, settle)}));
}

void IconPageBar::viewOut() {
  CMAudioUtil::playEffect("Notification_blip.mp3");
  runAction(moveTo(kSlideSeconds, getOutPoint()));
}

}  // namespace velmaroth
