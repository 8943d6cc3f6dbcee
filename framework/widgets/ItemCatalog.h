// The base of every screen with an item grid: builds each category's item nodes once, and hands them to the adapter.
#pragma once

#include <unordered_map>

#include "framework/widgets/GridView.h"
#include "framework/widgets/SelectableItemAdapter.h"

namespace velmaroth {

class ItemCatalog {
 public:
  virtual ~ItemCatalog() = default;

  /// The folder that holds the category's icons, "1.png" to "n.png".
  virtual std::string getIconPath(const std::string& category) const = 0;
  /// The path of one item's icon.
  std::string getIconName(const std::string& category, long number) const;
  /// Fills the grid with the category's items and marks the one that was chosen last.
  virtual void changeGridData(const std::string& category);

  virtual NodeList getIconData(const std::string& category);
  bool isIconLoaded(const std::string& category) const { return _iconCache.contains(category); }
  /// Empty for a category that has not been loaded.
  NodeList getIconDataInMap(const std::string& category) const;
  /// Builds new item nodes, each an icon on a pedestal; an icon that does not load is left out. The first list of a
  /// category is the one that is kept.
  NodeList loadIconData(const std::string& category);

  /// Given the number of the item that was tapped, counted from 1.
  virtual void itemClick(GridView& grid, long number) = 0;

  // Null until the screen has set its grid up.
  GridView* getGrid() const { return _grid; }
  SelectableItemAdapter* getAdapter() const { return _adapter; }

 protected:
  /// Puts a hidden grid of one column into the panel: `margin` smaller than it, and `shift` right of its middle.
  void initGrid(Node& panel, Size margin, float shift);
  void setAdapter(SelectableItemAdapter* adapter) { _adapter = adapter; }
  /// The assertion that a change of category makes before there is an adapter.
  void setLacksAdapterText(const char* text) { _lacksAdapter = text; }

  RefPtr<GridView> _grid;

 private:
  const char* _lacksAdapter = "数据适配器Apdapter未初始化";
  RefPtr<SelectableItemAdapter> _adapter;
  std::unordered_map<std::string, NodeList> _iconCache;
};

}  // namespace velmaroth
