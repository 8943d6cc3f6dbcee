/*
 * Builds a category's item nodes when they are first asked for, keeps them, and passes them to the
 * grid through the adapter. A later visit to the category reuses the same nodes. The adapter must
 * be set before the first change of category.
 */
#include "framework/widgets/ItemCatalog.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/services/FileUtility.h"

namespace velmaroth {
namespace {

constexpr int kGridTag = 11101;
constexpr float kItemSpace = 10;

}  // namespace

void ItemCatalog::initGrid(Node& panel, Size margin, float shift) {
  _grid = GridView::create(panel.getContentSize() - margin);
  _grid->setAnchorPoint(kAnchorMiddle);
  _grid->setPosition(panel.getContentCentre() + Vec2{shift, 0});
  _grid->setDirection(GridView::Direction::Vertical, 1);
  _grid->setVSpace(kItemSpace);
  // The callback holds a bare pointer to this catalog, so the catalog must outlive the grid's
  // clicks.
  _grid->setOnItemClick([this](GridView& grid, long number) { itemClick(grid, number); });
  _grid->setVisible(false);
  panel.addChild(_grid, 0, kGridTag);
}

std::string ItemCatalog::getIconName(const std::string& category, long number) const {
  return format("%s/%ld.png", getIconPath(category), number);
}

void ItemCatalog::changeGridData(const std::string& category) {
  if (!_adapter) {
    logAssertion(_lacksAdapter);
    return;
  }
  // `setData` comes first: it makes the category current and puts its items in place, and
  // `defaultChoose` relies on both to find and mark the choice.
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
  // The count is also the highest number tried, so icons must be numbered from 1 without gaps.
  const int count = FileUtility::getImgFileCount(getIconPath(category));
  logLine("icon count = %d", count);

  NodeList items;
  for (int number = 1; number <= count; ++number) {
    Sprite* icon = Sprite::create(getIconName(category, number));
    if (!icon) continue;
    Sprite* pedestal = Sprite::createOrBlank("content/ui/dizuo.png");
    icon->setPosition(pedestal->getContentCentre());
    pedestal->addChild(icon);
    items.emplace_back(pedestal);
  }
  // An empty list is kept too, so a category without icons counts as loaded.
  _iconCache.try_emplace(category, items);
  return items;
}

}  // namespace velmaroth
