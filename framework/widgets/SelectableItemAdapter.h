// An adapter that marks one item with a border, and remembers the choice for each category of items.
#pragma once

#include <map>

#include "framework/widgets/Adapter.h"

namespace velmaroth {

class SelectableItemAdapter : public Adapter {
 public:
  /// The tag of the child of an item that is its border.
  static constexpr int kBorderTag = 10;

  /// Without a border picture nothing is ever marked.
  SelectableItemAdapter(GridView& grid, std::string borderImage)
      : Adapter(grid), _borderImage(std::move(borderImage)) {}

  /// A category that is new starts with its first item as the choice.
  void setData(const NodeList& items, const std::string& category);
  const std::string& getType() const { return _category; }
  /// 0 marks none.
  void setChoose(long number);
  /// Marks the item that was last chosen in this category.
  void defaultChoose() { setChoose(_choices[_category]); }

 protected:
  const std::string& getBorderImage() const { return _borderImage; }

 private:
  std::string _borderImage;
  std::string _category;
  std::map<std::string, long> _choices;
};

}  // namespace velmaroth
