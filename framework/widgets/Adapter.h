// Holds the item nodes of a grid and says how they look and answer a press. Items are numbered from 1.
#pragma once

#include "framework/widgets/GridView.h"

namespace velmaroth {

using NodeList = std::vector<RefPtr<Node>>;

class Adapter : public Ref {
 public:
  /// Makes itself the grid's adapter, which the grid then holds.
  explicit Adapter(GridView& grid);

  void setDatas(NodeList items);
  void addDatas(const NodeList& items);
  void addData(Node* item) { addDatas({item}); }
  void refresh();

  const NodeList& getItems() const { return _items; }
  long getCount() const { return std::ssize(_items); }
  bool isEmpty() const { return _items.empty(); }
  /// -1 for a node that is no item.
  long numberOf(const Node* item) const;

  /// A pressed item is dimmed until the press ends.
  virtual void itemDown(Node& item);
  virtual void itemUp(Node& item);
  virtual void itemCancel(Node& item);
  /// Called for each item as it joins the grid.
  virtual void itemView(Node* /*item*/, long /*number*/) {}
  /// Called for each item by `refresh`.
  virtual void itemRefresh(Node* /*item*/, long /*number*/) {}

 private:
  WeakPtr<GridView> _grid;
  NodeList _items;
};

}  // namespace velmaroth
