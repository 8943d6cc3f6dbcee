/*
 * Builds a page with a card for each garment kind and slides the bar away on request. The kind
 * travels as the card's tag: `initIconList` sets it, and `onIcon` reads it back on release, stores
 * it in `GameData` and then tells the owner.
 */
#include "Classes/sprites/IconBarLayer.h"

#include "Classes/GameData.h"
#include "Classes/scene/Knit/Garment.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr Size kCardSize{430, 405};
constexpr float kOutMargin = 40;

}  // namespace

void IconBarLayer::displayUI() {
  // This replaces an out point that was set before the call.
  setOutPoint(CMVisibleRect::getPosition({getContentSize().height + kOutMargin, 0}, Border::Left, Border::Bottom));
  getPageView()->setContentSize({CMVisibleRect::getVisibleSize().width, kHeight});
  addChild(getPageView());
  initIconList();
}

void IconBarLayer::viewOut() {
  runAction(moveTo(kSlideSeconds, getOutPoint()));
}

void IconBarLayer::initIconList() {
  PageView& pages = *getPageView();
  for (int kind = 1; kind <= Garment::kKinds; ++kind) {
    Layout* page = Layout::create(pages.getContentSize());
    // The page goes in before its picture is tried, so a missing picture leaves an empty page and
    // kind 3 still sits on the third one.
    pages.pushBackItem(page);
    Button* card = Button::create(format("content/knit/knit_icon/%d.png", kind));
    if (!card) continue;
    card->setName(format("kind%d", kind));
    card->setNineSliced(true);
    card->setContentSize(kCardSize);
    card->setPosition(page->getContentCentre());
    card->setTouchCallback([this](Widget& sender, TouchPhase type) { onIcon(sender, type); });
    page->addChild(card, 0, kind);
  }
  pages.scrollToPage(0, 0);
}

void IconBarLayer::onIcon(Widget& sender, TouchPhase type) const {
  // Other phases are ignored, so a cancelled touch chooses nothing.
  if (type != TouchPhase::Ended) return;
  // Stored before the callback, so that the listener can already read the new kind there.
  GameData::getInstance()->setKnitkind(sender.getTag());
  if (iconClickCallBack) iconClickCallBack(sender.getTag(), false);
}

}  // namespace velmaroth
