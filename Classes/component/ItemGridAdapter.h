// The adapter of every item grid. It gives each item the border that marks it when it is chosen.
#pragma once

#include "framework/widgets/GridView.h"
#include "framework/widgets/SelectableItemAdapter.h"

namespace velmaroth {

class ItemGridAdapter final : public SelectableItemAdapter {
 public:
  enum class TouchEventType { Down = 0, Up = 1, Cancel = 2 };

  using SelectableItemAdapter::SelectableItemAdapter;
  static ItemGridAdapter* createM(GridView& grid, const std::string& borderImage) {
    return autoreleased<ItemGridAdapter>(grid, borderImage);
  }

  /// From 1; -1 for a node that is no item.
  long getIndexByNode(const Node* item) const { return numberOf(item); }

  void itemView(Node* item, long number) override;
  void itemDown(Node& item) override;
  void itemUp(Node& item) override;
  void itemCancel(Node& item) override;

  /// Hears each press on an item, and its end.
  std::function<void(Node&, TouchEventType)> touchCallback;
};

}  // namespace velmaroth
