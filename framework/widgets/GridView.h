// A scrolling grid of the item nodes that its adapter gives it.
#pragma once

#include "engine/ui/ScrollView.h"

namespace velmaroth {

class Adapter;

class GridView final : public ScrollView {
 public:
  /// Given the item's number, counted from 1.
  using ItemCallback = std::function<void(GridView&, long)>;

  explicit GridView(Size size);
  ~GridView() override;
  static GridView* create(Size size) { return autoreleased<GridView>(size); }

  /// `across` items stand side by side across the direction of scrolling.
  void setDirection(Direction direction, int across);
  /// The room between two lines of items.
  void setVSpace(float space) { _space = space; }
  void setOnItemClick(ItemCallback callback) { _onItemClick = std::move(callback); }
  Adapter* getAdapter() const;
  void setAdapter(Adapter* adapter);

  /// Takes the adapter's items in place of its own, and lays them out.
  void refresh();

  void scrollToLeftAndTop(float seconds, bool slowsDown) { scrollToStart(seconds, curve(slowsDown)); }
  void scrollToRightAndBottom(float seconds, bool slowsDown) { scrollToEnd(seconds, curve(slowsDown)); }

 protected:
  void onTouch(TouchPhase phase, Touch& touch) override;

 private:
  static Easing curve(bool slowsDown) { return slowsDown ? ease::cubicOut : ease::linear; }
  Node* itemAt(Vec2 worldPoint) const;

  RefPtr<Adapter> _adapter;
  int _across = 1;
  float _space = 0;
  ItemCallback _onItemClick;
  RefPtr<Node> _pressedItem;
  float _travelled = 0;
};

}  // namespace velmaroth
