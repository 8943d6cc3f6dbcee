#include "Classes/component/ItemGridAdapter.h"

#include "engine/scene/Sprite.h"

namespace velmaroth {

void ItemGridAdapter::itemView(Node* item, long /*number*/) {
  if (!item || getBorderImage().empty() || item->getChildByTag(kBorderTag)) return;
  auto* border = Sprite::createOrBlank(getBorderImage());
  border->setPosition(item->getContentCentre());
  border->setVisible(false);
  item->addChild(border, 0, kBorderTag);
}

void ItemGridAdapter::itemDown(Node& item) {
  SelectableItemAdapter::itemDown(item);
  if (touchCallback) touchCallback(item, TouchEventType::Down);
}

void ItemGridAdapter::itemUp(Node& item) {
  SelectableItemAdapter::itemUp(item);
  if (touchCallback) touchCallback(item, TouchEventType::Up);
}

void ItemGridAdapter::itemCancel(Node& item) {
  SelectableItemAdapter::itemCancel(item);
  if (touchCallback) touchCallback(item, TouchEventType::Cancel);
}

}  // namespace velmaroth
