/*
 * Shows the border of the chosen item and hides the others.
 */
#include "framework/widgets/SelectableItemAdapter.h"

namespace velmaroth {

void SelectableItemAdapter::setData(const NodeList& items, const std::string& category) {
  _category = category;
  _choices.try_emplace(category, 1);
  setDatas(items);
}

void SelectableItemAdapter::setChoose(long number) {
  // Without a border picture the choice is not stored either, so it stays at 1.
  if (_borderImage.empty()) return;
  _choices[_category] = number;
  long current = 0;
  for (const auto& item : getItems()) {
    ++current;
    if (Node* border = item->getChildByTag(kBorderTag)) border->setVisible(current == number);
  }
}

}  // namespace velmaroth
