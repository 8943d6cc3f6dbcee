// A scroll view that stands its items one after another.
#pragma once

#include "engine/ui/ScrollView.h"

namespace velmaroth {

class ListView : public ScrollView {
 public:
  static ListView* create() { return autoreleased<ListView>(); }

  /// Set the direction and the size first.
  void pushBackItem(Node* item) { insertItem(item, _items.size()); }
  void insertItem(Node* item, std::size_t index);
  void removeAllItems();
  const std::vector<RefPtr<Node>>& getItems() const { return _items; }
  /// The room between two items.
  void setItemsMargin(float margin);

 private:
  void arrange();

  std::vector<RefPtr<Node>> _items;
  float _margin = 0;
};

}  // namespace velmaroth
