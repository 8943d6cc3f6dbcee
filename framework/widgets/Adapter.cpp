/*
 * Keeps a grid's item nodes in order and dims the one being pressed. Added items pass through a
 * subclass hook before the grid lays everything out anew. The grid's reference back is weak, so
 * the two do not keep each other alive.
 */
#include "framework/widgets/Adapter.h"

#include <algorithm>

namespace velmaroth {
namespace {

constexpr std::uint8_t kPressedOpacity = 150;

}  // namespace

Adapter::Adapter(GridView& grid) : _grid(&grid) {
  grid.setAdapter(this);
}

void Adapter::setDatas(NodeList items) {
  _items.clear();
  addDatas(items);
}

void Adapter::addDatas(const NodeList& items) {
  for (const auto& item : items) {
    if (!item) continue;
    item->setCascadeOpacity(true);
    _items.push_back(item);
    // Called after the push, so the count is the item's own number: 3 for the third.
    itemView(item, getCount());
  }
  if (_grid) _grid->refresh();
}

void Adapter::refresh() {
  for (long number = 1; number <= getCount(); ++number) itemRefresh(_items[number - 1], number);
}

long Adapter::numberOf(const Node* item) const {
  const auto found = std::ranges::find(_items, item, &RefPtr<Node>::get);
  return found == _items.end() ? -1 : found - _items.begin() + 1;
}

void Adapter::itemDown(Node& item) {
  item.setOpacity(kPressedOpacity);
}

void Adapter::itemUp(Node& item) {
  item.setOpacity(kOpaque);
}

void Adapter::itemCancel(Node& item) {
  item.setOpacity(kOpaque);
}

}  // namespace velmaroth
