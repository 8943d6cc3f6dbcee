/*
 * Keeps the items in order and lays them all out again after every change to the list or its
 * margin.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace velmaroth {

void ListView::insertItem(Node* item, std::size_t index) {
  if (!item) return;
  // An index past the end appends.
  _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, _items.size())), item);
  getInnerContainer()->addChild(item);
  arrange();
}

void ListView::removeAllItems() {
  for (const auto& item : std::exchange(_items, {})) item->removeFromParent();
  arrange();
}

void ListView::setItemsMargin(float margin) {
  _margin = margin;
  arrange();
}

void ListView::arrange() {
  const bool horizontal = getDirection() == Direction::Horizontal;
  // Starts one margin short because gaps lie only between items: three of 100 with a margin of 10
  // make 320.
  float length = -_margin;
  for (const auto& item : _items) length += alongAxis(item->getContentSize()) + _margin;
  setInnerSize(horizontal ? Size{length, 0} : Size{0, length});

  // Read after the inner size is set, since vertical items hang from the top while y counts
  // upwards.
  const float top = getInnerContainer()->getContentSize().height;
  float along = 0;
  for (const auto& item : _items) {
    const Size size = item->getContentSize();
    const Vec2 corner = horizontal ? Vec2{along, 0} : Vec2{0, top - along - size.height};
    item->setPosition(corner + size.at(item->getAnchorPoint()));
    along += alongAxis(size) + _margin;
  }
}

}  // namespace velmaroth
