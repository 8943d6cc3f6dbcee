/*
 * Lays the pages side by side, each placed by its distance from the current one, so that the
 * current page rests at x 0. Adding pages or choosing one without a glide only marks the layout as
 * due, and it is done before the next drawing or glide. A touch first presses an item; a wide
 * enough move turns it into a drag, and its release starts a glide that `autoScroll` carries on
 * frame by frame. Drags and glides both move the pages through `scrollPages`, which stops them at
 * the ends.
 */
#include "Classes/sprites/PageViewer.h"

#include <algorithm>

#include "Classes/sprites/touch/TouchHandling.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace velmaroth {
namespace {

constexpr std::uint8_t kPressedOpacity = 127;
constexpr float kPressTolerance = 10;  // points in one move
constexpr float kTurningShare = 0.1f;  // of the view's width
constexpr float kTurnSeconds = 0.2f;

constexpr int kDotOrder = 100;
constexpr int kDotHighlightTag = 1001;
constexpr float kDotGap = 20;

Texture2D* loadDot(const std::string& path) {
  Texture2D* texture = TextureCache::getInstance().addImage(path);
  if (!texture) logLine("not found img:%s", path);
  return texture;
}

}  // namespace

bool PageViewer::initPages(float height) {
  setFill({255, 255, 0, 0});
  // Only the height is replaced. The width stays, and pages, columns and turning distance are all
  // measured from it.
  setContentSize({getContentSize().width, height});
  setIgnoreAnchorPointForPosition(false);
  bindTouchHandlers(this, Swallow::Yes, &PageViewer::maskTouchBegin, &PageViewer::maskTouchMove,
                    &PageViewer::maskTouchEnd, &PageViewer::maskTouchEnd);
  // Glides advance in `update`, so without this a released page would stay where the finger left
  // it.
  scheduleUpdate();
  return true;
}

void PageViewer::addItem(Node* item) {
  if (item) addItemToPage(item, createPage());
}

void PageViewer::addItem(Node* item, int pageNumber) {
  // Numbers below 1 count as 1. With two pages, number 9 gives index 8, which is no page, so the
  // item goes on a new third page.
  const int index = std::max(pageNumber, 1) - 1;
  if (item) addItemToPage(item, isPageIndex(index) ? _pages[index].get() : createPage());
}

void PageViewer::addItemToPage(Node* item, Layer* page) {
  const auto found = std::ranges::find(_pages, page, &RefPtr<Layer>::get);
  // A page that was not made by this viewer has no item list here, so the item is not added.
  if (!item || found == _pages.end()) return;
  // A widget that took touches itself would compete with the view for presses and swipes.
  if (auto* widget = dynamic_cast<Widget*>(item)) widget->setTouchEnabled(false);
  page->addChild(item);
  _pageItems[found - _pages.begin()].emplace_back(item);

  // Every item is placed again, as each new one narrows the columns: on a page 600 wide, three
  // items get columns of 200 and stand at 100, 300 and 500.
  const float column = page->getContentSize().width / static_cast<float>(page->getChildren().size());
  float x = column / 2;
  for (const auto& child : page->getChildren()) {
    child->setAnchorPoint({0.5f, 0});
    child->setIgnoreAnchorPointForPosition(false);
    child->setPosition({std::exchange(x, x + column), 0});
  }
  _needsLayout = true;
}

Layer* PageViewer::createPage() {
  Layer* page = Layer::create();
  page->setContentSize(getContentSize());
  // The page is not in the list yet, so the count is its index to be.
  page->setPosition({getPositionXByIndex(getPageCount()), 0});
  addChild(page);
  _pages.emplace_back(page);
  // Kept in step with `_pages`, since both are read with the same index.
  _pageItems.emplace_back();
  addDot();
  _needsLayout = true;
  return page;
}

Node* PageViewer::getItem(int pageNumber, int itemNumber) const {
  const auto items = getPageItems(pageNumber);
  return itemNumber >= 1 && itemNumber <= std::ssize(items) ? items[itemNumber - 1].get() : nullptr;
}

std::vector<RefPtr<Node>> PageViewer::getPageItems(int pageNumber) const {
  if (pageNumber < 1 || pageNumber > getPageCount()) return {};
  return _pageItems[pageNumber - 1];
}

int PageViewer::getPageItemIndex(int pageIndex, const Node* item) const {
  const auto items = getPageItems(pageIndex + 1);
  const auto found = std::ranges::find(items, item, &RefPtr<Node>::get);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Node* PageViewer::isTouchItem(Vec2 point) const {
  for (const auto& item : getPageItems(_current + 1)) {
    // The boxes are in the page's space, which matches the view's only while the current page lies
    // at x 0.
    if (item->getBoundingBox().contains(point)) return item;
  }
  return nullptr;
}

void PageViewer::loadItemConfig(const std::string& path, std::vector<RefPtr<Node>>& items) {
  items.clear();
  PropertyList::load(path, PropertyList::Kind::Array);
}

float PageViewer::getPositionXByIndex(int pageIndex) const {
  return getContentSize().width * static_cast<float>(pageIndex - _current);
}

void PageViewer::setPage(int pageNumber) {
  // May be out of range until `doLayout` clamps it.
  _current = pageNumber - 1;
  _needsLayout = true;
}

void PageViewer::glideTo(int pageIndex, float seconds) {
  // A layout that is still due would otherwise put the pages in place, and the glide would carry them past it.
  if (_needsLayout) doLayout();
  _current = pageIndex;
  // The page's own offset is the way to go: at x 640 the glide is -640, and in 0.2 seconds its
  // speed is 3200.
  const float distance = -_pages[pageIndex]->getPosition().x;
  _glide = {distance, std::abs(distance) / seconds};
}

void PageViewer::scrollToPage(int pageIndex, bool announce) {
  if (!isPageIndex(pageIndex)) return;
  glideTo(pageIndex, kTurnSeconds);
  // Told at the start of the glide, while the dots change only when it arrives.
  if (announce) notify(pageTurnCallback, pageIndex + 1);
}

void PageViewer::scrollToPage(int pageNumber, float seconds, const PageCallback& done) {
  if (pageNumber < 1 || pageNumber > getPageCount() || seconds < 0) return;
  // A glide of no length would divide by zero for its speed, so the page is set at the next layout
  // instead.
  if (seconds == 0) {
    setPage(pageNumber);
    notify(done, pageNumber);
    return;
  }
  glideTo(pageNumber - 1, seconds);
  // A timer of its own, not the glide's arrival, calls `done`, so a layout that ends the glide
  // early does not hold it back.
  runAction(after(seconds, [done, pageNumber] { notify(done, pageNumber); }));
}

bool PageViewer::scrollPages(float dx) {
  if (_pages.empty()) return false;
  // The way left until the end page's boundary reaches the view's left edge. With pages 640 wide
  // and the first at x 0, a drag to the right has room for 320.
  const float room = -(_draggedRight ? getLeftBoundary(_pages.front()) : getRightBoundary(_pages.back()));
  const bool fits = _draggedRight ? dx < room : dx > room;
  for (const auto& page : _pages) page->setPosition(page->getPosition() + Vec2{fits ? dx : room, 0});
  return fits;
}

void PageViewer::autoScroll(float seconds) {
  if (!_glide) return;
  const float reach = _glide->speed * seconds;
  // The last step equals what remains, so the subtraction gives exactly zero and the test for
  // arrival is reliable.
  const float step = std::clamp(_glide->remaining, -reach, reach);
  _glide->remaining -= step;
  const bool arrived = _glide->remaining == 0;
  scrollPages(step);
  if (!arrived) return;
  _glide.reset();
  pageTurningEvent();
}

void PageViewer::doLayout() {
  // The lower bound is applied last, so that a view without pages gets 0 and not -1.
  _current = std::max(0, std::min(_current, getPageCount() - 1));
  for (int index = 0; index < getPageCount(); ++index) {
    _pages[index]->setPosition({getPositionXByIndex(index), 0});
    _pages[index]->setContentSize(getContentSize());
  }
  updateIndicate();
  _glide.reset();  // the pages are in place, and the rest of a glide would carry them off again
  _needsLayout = false;
}

void PageViewer::visit(Renderer& renderer, const DrawState& parent) {
  // A hidden view keeps its layout due until it is shown.
  if (isVisible() && _needsLayout) doLayout();
  LayerColor::visit(renderer, parent);
}

void PageViewer::setIndicate(const std::string& normalPath, const std::string& selectedPath) {
  const Texture2D* normal = loadDot(normalPath);
  // Without the normal picture there is no dot size to go by, and the earlier dots stay.
  if (!normal) return;
  _indicator = {normalPath, selectedPath, normal->getContentSize()};
  for (const auto& dot : std::exchange(_dots, {})) removeChild(dot);
  for (int index = 0; index < getPageCount(); ++index) addDot();
  updateIndicate();
}

void PageViewer::addDot() {
  if (!_indicator) return;
  Sprite* dot = Sprite::createOrBlank(_indicator->normalPath);
  Sprite* highlight = Sprite::create();
  highlight->setTexture(loadDot(_indicator->selectedPath));
  highlight->setPosition(_indicator->dotSize.centre());
  dot->addChild(highlight, 0, kDotHighlightTag);
  addChild(dot, kDotOrder);
  _dots.emplace_back(dot);
}

void PageViewer::updateIndicate() {
  if (!_indicator) return;
  const Size dotSize = _indicator->dotSize;
  const float pitch = dotSize.width + kDotGap;
  // Centres the row: three dots 10 wide have a pitch of 30, so around a middle of 320 they stand
  // at 290, 320 and 350.
  float x = getContentCentre().x - pitch * (static_cast<float>(_dots.size()) - 1) / 2;
  for (const auto& dot : _dots) dot->setPosition({std::exchange(x, x + pitch), dotSize.height / 2});
  setSelected(_current);
}

void PageViewer::setSelected(int pageIndex) {
  int index = 0;
  for (const auto& dot : _dots) dot->getChildByTag(kDotHighlightTag)->setVisible(index++ == pageIndex);
}

RefPtr<Node> PageViewer::releaseItem() {
  if (_pressedItem) _pressedItem->setOpacity(kOpaque);
  return std::exchange(_pressedItem, nullptr);
}

bool PageViewer::maskTouchBegin(Touch& touch) {
  const Vec2 point = convertToNodeSpace(touch.getLocation());
  if (!isShown() || !getLocalBounds().contains(point)) return false;
  // A press left from an earlier touch gets its opacity back before its item is replaced.
  releaseItem();
  _pressedItem = isTouchItem(point);
  if (_pressedItem) _pressedItem->setOpacity(kPressedOpacity);
  return true;
}

void PageViewer::maskTouchMove(Touch& touch) {
  // The limit is for a single move, so a slow finger keeps its press however far it goes. Once the
  // item is let go, every later move drags.
  if (_pressedItem && std::abs(touch.getDelta().x) <= kPressTolerance) return;
  releaseItem();
  if (getPageCount() > 1) handleMoveLogic(touch);
}

void PageViewer::maskTouchEnd(Touch& touch) {
  // Holding the item here keeps it alive even if the callback removes it from its page.
  if (const RefPtr<Node> item = releaseItem(); item && itemCallback) {
    notify(itemCallback, *item, _current, getPageItemIndex(_current, item));
  } else {
    handleReleaseLogic(touch, true);
  }
}

void PageViewer::handleMoveLogic(Touch& touch) {
  const float dx = touch.getDelta().x;
  // A move without sideways motion keeps the last direction, which tells `scrollPages` which end
  // to watch.
  if (dx != 0) _draggedRight = dx > 0;
  scrollPages(dx);
}

void PageViewer::handleReleaseLogic(Touch& /*touch*/, bool mayTurn) {
  if (!isPageIndex(_current)) return;
  const float pulled = _pages[_current]->getPosition().x;
  const int neighbour = _current + (pulled < 0 ? 1 : -1);
  // In a view 640 wide a pull of 64 is enough. At x -70 the next page is chosen; at -50, or with
  // no page on that side, the current one glides back.
  const bool turns = mayTurn && std::abs(pulled) >= getContentSize().width * kTurningShare && isPageIndex(neighbour);
  scrollToPage(turns ? neighbour : _current, turns);
}

}  // namespace velmaroth
