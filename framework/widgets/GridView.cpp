/*
 * Lays the adapter's items out in equal cells inside a scrolling container, and turns a nearly
 * still touch into a click. The adapter owns the list and the look of a press, while the grid
 * decides where items sit and when a press ends.
 */
#include "framework/widgets/GridView.h"

#include <algorithm>

#include "framework/widgets/Adapter.h"

namespace velmaroth {

GridView::GridView(Size size) {
  ScrollView::setContentSize(size);
  setBounceEnabled(true);
  setScrollBarEnabled(false);
}

GridView::~GridView() = default;

void GridView::setDirection(Direction direction, int across) {
  ScrollView::setDirection(direction);
  // `refresh` divides by this, so it is kept at 1 or more.
  _across = std::max(1, across);
}

Adapter* GridView::getAdapter() const {
  return _adapter;
}

void GridView::setAdapter(Adapter* adapter) {
  _adapter = adapter;
}

void GridView::refresh() {
  Node& inner = *getInnerContainer();
  inner.removeAllChildren();
  if (!_adapter) return;

  const auto& items = _adapter->getItems();
  float cell = 0;
  for (const auto& item : items) cell = std::max(cell, alongAxis(item->getContentSize()) + _space);
  // Rounds up to whole lines: 7 items, 3 across, take 3 lines, so cells of 110 give a length of
  // 330.
  const float length = cell * std::ceil(static_cast<float>(items.size()) / static_cast<float>(_across));
  const bool vertical = getDirection() == Direction::Vertical;
  setInnerSize(vertical ? Size{0, length} : Size{length, 0});

  const Size area = inner.getContentSize();
  int index = 0;
  for (const auto& item : items) {
    const auto [line, place] = std::div(index++, _across);
    const float along = (static_cast<float>(line) + 0.5f) * cell;
    const float share = (static_cast<float>(place) + 0.5f) / static_cast<float>(_across);
    const Vec2 centre =
        vertical ? Vec2{area.width * share, area.height - along} : Vec2{along, area.height * (1 - share)};
    // Shifts by the item's anchor, so that its middle, not its anchor, lands on the centre of the
    // cell.
    item->setPosition(centre + item->getContentSize().at(item->getAnchorPoint() - kAnchorMiddle));
    inner.addChild(item);
  }
}

Node* GridView::itemAt(Vec2 worldPoint) const {
  for (const auto& item : getInnerContainer()->getChildren()) {
    if (item->getWorldBox().contains(worldPoint)) return item;
  }
  return nullptr;
}

void GridView::onTouch(TouchPhase phase, Touch& touch) {
  ScrollView::onTouch(phase, touch);
  if (phase == TouchPhase::Began) {
    _travelled = 0;
    _pressedItem = itemAt(touch.getLocation());
    if (_pressedItem) _adapter->itemDown(*_pressedItem);
    return;
  }
  _travelled += touch.getDelta().length();
  // A move beyond the threshold falls through and cancels the press. The later end of that touch
  // then finds no pressed item.
  if (!_pressedItem || (phase == TouchPhase::Moved && _travelled <= kDragThreshold)) return;

  // Cleared before the callbacks, while the local reference keeps the item alive should one of
  // them rebuild the grid.
  const RefPtr<Node> item = std::exchange(_pressedItem, nullptr);
  const long number = _adapter->numberOf(item);
  if (phase != TouchPhase::Ended || number < 1) {
    _adapter->itemCancel(*item);
    return;
  }
  _adapter->itemUp(*item);
  if (_onItemClick) _onItemClick(*this, number);
}

}  // namespace velmaroth
