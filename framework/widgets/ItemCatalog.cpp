#include "framework/widgets/ItemCatalog.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/services/FileUtility.h"

namespace velmaroth {

void ItemCatalog::changeGridData(const std::string& category) {
  if (!_adapter) {
    logAssertion(_lacksAdapter);
    return;
  }
  _adapter->setData(getIconData(category), category);
  _adapter->defaultChoose();
  _adapter->refresh();
}

NodeList ItemCatalog::getIconData(const std::string& category) {
  return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

NodeList ItemCatalog::getIconDataInMap(const std::string& category) const {
  return isIconLoaded(category) ? _iconCache.at(category) : NodeList{};
}

NodeList ItemCatalog::loadIconData(const std::string& category) {
  const std::string folder = getIconPath(category);
  const int count = FileUtility::getImgFileCount(folder);
  logLine("icon count = %d", count);

  NodeList items;
  for (int number = 1; number <= count; ++number) {
    Sprite* icon = Sprite::create(format("%s/%d.png", folder, number));
    if (!icon) continue;
    Sprite* pedestal = Sprite::createOrBlank("content/ui/dizuo.png");
    icon->setPosition(pedestal->getContentCentre());
    pedestal->addChild(icon);
    items.emplace_back(pedestal);
  }
  _iconCache.try_emplace(category, items);
  return items;
}

}  // namespace velmaroth
