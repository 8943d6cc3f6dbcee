/*
 * Leads the player from a kind of garment to one of its styles. The kind bar calls
 * showKnitStyleTable, which locks the paging and offers the confirm button; confirmKind then
 * stores the kind, removes that bar and brings up the style bar with a preview. A click on a style
 * ends in changeClothSkin, which stores it and finishes the step. Kinds and styles are numbered
 * from 1 throughout.
 */
#include "Classes/scene/Knit/KindLayer.h"

#include <array>

#include "Classes/GameData.h"
#include "Classes/scene/Knit/Garment.h"
#include "Classes/scene/Knit/KnitScene.h"
#include "Classes/sprites/IconPageBar.h"
#include "engine/action/Actions.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

struct KindLook {
  const char* name;
  Vec2 previewPlace;
};

// Ordered by kind number, read at kind - 1: the scarf, kind 3, takes the last entry. at() throws
// for a kind outside 1 to 3.
constexpr std::array<KindLook, Garment::kKinds> kKindLooks{
    {{"maoyi", {320, 450}}, {"shoutao", {320, 450}}, {"weijin", {320, 545}}}};

constexpr int kLeftTag = 9527;
constexpr int kRightTag = 9528;
constexpr float kConfirmBlinkSeconds = 0.5f;
constexpr int kConfirmBlinks = 2;
constexpr float kStyleBarHeight = 150;
constexpr Size kStyleIconSize{110, 110};
constexpr int kStyleBarZ = 10;
constexpr int kPreviewZ = 50;
constexpr int kOutlineTag = 1;

}  // namespace

// Thirteen paths with four styles: the border, four icons, then a cloth and an outline for each
// style.
std::vector<std::string> KindLayer::getStylePictures(int kind) {
  std::vector<std::string> pictures{IconPageBar::kBorderPicture};
  for (int style = 1; style <= Garment::kStyles; ++style) pictures.push_back(IconPageBar::iconPicture(kind, style));
  for (int style = 1; style <= Garment::kStyles; ++style) {
    const Garment garment{kind, style};
    pictures.push_back(garment.plainPicture());
    pictures.push_back(garment.outlinePicture());
  }
  return pictures;
}

void KindLayer::replaceView() {
  setViewsVisible({"table", "make_popup", "box", "next"}, false);
  // Kept because three later methods need the button: it is hidden here, shown once a kind is
  // picked, and put away for good by confirmKind.
  _confirm = findView<Button>("next");
}

void KindLayer::initElements() {
  const Size screen = CMVisibleRect::getVisibleSize();
  _kindBar = IconBarLayer::create();
  _kindBar->setIsRunAnimation(true);
  _kindBar->setFuncName("knit_icon");
  _kindBar->setContentSize({screen.width, IconBarLayer::kHeight});
  _kindBar->displayUI();
  _kindBar->setPosition({0, screen.height / 3});
  _kindBar->iconClickCallBack = [this](int kind, bool flag) { showKnitStyleTable(kind, flag); };
  addToContentLayer(_kindBar);

  const auto onArrow = [this](Widget& sender, TouchPhase type) { onEventClick(sender, type); };
  if (auto* left = findView<Button>("left", onArrow)) left->setTag(kLeftTag);
  if (auto* right = findView<Button>("right", onArrow)) right->setTag(kRightTag);
}

void KindLayer::onEventClick(Widget& sender, TouchPhase type) {
  // A second finger may still be holding an arrow when the kind is chosen.
  if (type != TouchPhase::Ended || !_kindBar || !_kindBar->getPageView()->isEnabled()) return;
  setViewsVisible({"left", "right"}, true);

  PageView& pages = *_kindBar->getPageView();
  const bool onward = sender.getTag() == kRightTag;
  const int page = pages.getCurrentPageIndex() + (onward ? 1 : -1);
  // Nothing lies before the first page or after the last, so such a press neither scrolls nor
  // sounds.
  if (page < 0 || page >= pages.getPageCount()) return;
  CMAudioUtil::playEffect(onward ? "ui/button_next.mp3" : "ui/button_previous.mp3");
  pages.scrollToPage(page);
  // An arrow is shown only if there is a page on its side. Going onward from page 1 of 3 gives
  // page 2, where the left one stays and the right one goes.
  setViewsVisible({"left"}, page > 0);
  setViewsVisible({"right"}, page < pages.getPageCount() - 1);
}

void KindLayer::showKnitStyleTable(int kind, bool /*unused*/) {
  setViewsVisible({"left", "right"}, false);
  if (_kindBar) _kindBar->setScrollEnable(false);
  CMAudioUtil::playEffect(kGotSound);
  // The scene hears of the kind now, ahead of the confirmation; GameData gets it only in
  // confirmKind.
  if (KnitScene* scene = getKnitScene()) scene->kindChosen(kind);
  if (!_confirm) return;
  _confirm->setVisible(true);
  // The kind travels in the callback, as nothing else in this class remembers it before it is
  // confirmed.
  _confirm->setTouchCallback(onRelease([this, kind] { confirmKind(kind); }));
  _confirm->runAction(blink(kConfirmBlinkSeconds, kConfirmBlinks));
}

void KindLayer::confirmKind(int kind) {
  CMAudioUtil::playEffect(kNextSound);
  _confirm->stopAllActions();  // a blink that ran on would show the button again
  _confirm->setVisible(false);
  _confirm->setEnabled(false);
  // Must be stored before the style bar can be used, because changeClothSkin reads the kind back
  // from GameData.
  GameData::getInstance()->setKnitkind(kind);
  getContentLayer()->removeChild(_kindBar);
  // onEventClick tests this pointer, so an arrow released after the confirmation does nothing.
  _kindBar = nullptr;

  CMAudioUtil::playEffect("ui/button_common2.mp3");
  showStyleBar(kind);
  showPreview(kind);
}

void KindLayer::showStyleBar(int kind) {
  auto* bar = IconPageBar::create();
  bar->setFuncName("knit_style");
  bar->setKindcName(kKindLooks.at(kind - 1).name);
  bar->setContentSize({CMVisibleRect::getVisibleSize().width, kStyleBarHeight});
  bar->setIconSize(kStyleIconSize);
  bar->setIsRunAnimation(true);
  bar->setPagCount(1);
  bar->displayUI();
  bar->iconClickCallBack = [this](int style) { onEventKnitClick(style); };
  if (Node* holder = findView("layout")) holder->addChild(bar, kStyleBarZ);
  setViewsVisible({"table"}, true);
  getActionTimeLine().play("table_in");
}

// Shows style 1 without storing it: the style is set, and the step finished, only when an icon is
// clicked.
void KindLayer::showPreview(int kind) {
  const Garment first{kind, 1};
  _preview = GarmentSprite::create(kOutlineTag);
  _preview->setName("preview");
  _preview->change(first.plainPicture(), first.outlinePicture());
  CMVisibleRect::setPosition(_preview, kKindLooks.at(kind - 1).previewPlace);
  getRootNode()->addChild(_preview, kPreviewZ);
}

void KindLayer::onEventKnitClick(int style) {
  CMAudioUtil::playEffect(kButtonSound);
  playRandomModelWowSound(kPraiseSeconds);
  changeClothSkin(style);
  playModelSoundByRandom(
      {"knitting/love letter/wow,there are so many patterns!.mp3", "icon/I love it!.mp3", "icon/good choice!.mp3"});
}

void KindLayer::changeClothSkin(int style) {
  GameData* data = GameData::getInstance();
  const Garment garment{data->getKnitkind(), style};
  // Swapping the pictures comes first, so that a style which fails to load is neither stored nor
  // passed to the scene, and does not finish the step.
  if (!_preview || !_preview->change(garment.plainPicture(), garment.outlinePicture())) return;
  data->setKnitStyle(style);
  if (KnitScene* scene = getKnitScene()) scene->styleChosen(garment);
  finishOnce();
}

}  // namespace velmaroth
