// A screen-wide strip of pages to swipe through, with items to press and an optional row of dots.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace velmaroth {

/// A page or item *number* counts from 1, an *index* from 0.
class PageViewer final : public LayerColor {
 public:
  using PageCallback = std::function<void(int pageNumber)>;

  std::function<void(Node& item, int pageIndex, int itemIndex)> itemCallback;
  /// Called as soon as a swipe has chosen another page.
  PageCallback pageTurnCallback;

  static PageViewer* create(float height) { return make<PageViewer>(height); }
  bool init(float height) { return initPages(height); }
  bool initPages(float height);

  // Items share their page's width equally, and stand on its bottom edge.
  /// Opens a new page for the item.
  void addItem(Node* item);
  /// A number past the last page opens a new one.
  void addItem(Node* item, int pageNumber);
  void addItemToPage(Node* item, Layer* page);
  Layer* createPage();
  Node* getItem(int pageNumber, int itemNumber) const;
  std::vector<RefPtr<Node>> getPageItems(int pageNumber) const;
  /// -1 when the item is not on that page.
  int getPageItemIndex(int pageIndex, const Node* item) const;
  /// The current page's item at a point of the view's space, or null.
  Node* isTouchItem(Vec2 point) const;
  /// Empties `items`, and only checks that the file can be read.
  static void loadItemConfig(const std::string& path, std::vector<RefPtr<Node>>& items);

  const std::vector<RefPtr<Layer>>& getPages() const { return _pages; }
  int getPageCount() const { return static_cast<int>(_pages.size()); }
  int getCurPageIndex() const { return _current; }
  float getPositionXByIndex(int pageIndex) const;
  /// The boundaries lie half a page left of its edges, which is how far the end pages can be pulled.
  static float getLeftBoundary(const Layer* page) { return page->getPosition().x - page->getContentCentre().x; }
  static float getRightBoundary(const Layer* page) { return getLeftBoundary(page) + page->getContentSize().width; }

  void setPage(int pageNumber);
  void scrollToPage(int pageIndex, bool announce);
  void scrollToPage(int pageNumber, float seconds, const PageCallback& done);
  /// Gives whether the pages moved the whole way.
  bool scrollPages(float dx);
  void doLayout();

  void setIndicate(const std::string& normalPath, const std::string& selectedPath);
  void addDot();
  void updateIndicate();
  void setSelected(int pageIndex);
  void pageTurningEvent() { setSelected(_current); }

  bool maskTouchBegin(Touch& touch);
  void maskTouchMove(Touch& touch);
  void maskTouchEnd(Touch& touch);
  void handleMoveLogic(Touch& touch);
  void handleReleaseLogic(Touch& touch, bool mayTurn);

  void update(float seconds) override { autoScroll(seconds); }
  void autoScroll(float seconds);
  void visit(Renderer& renderer, const DrawState& parent) override;

 private:
  struct Glide {
    float remaining;
    float speed;
  };
  struct Indicator {
    std::string normalPath;
    std::string selectedPath;
    Size dotSize;
  };

  bool isPageIndex(int index) const { return index >= 0 && index < getPageCount(); }
  void glideTo(int pageIndex, float seconds);
  /// Gives the item that was pressed, if any, its looks back.
  RefPtr<Node> releaseItem();

  std::vector<RefPtr<Layer>> _pages;
  /// One list a page, in the order of adding, whatever the order of drawing.
  std::vector<std::vector<RefPtr<Node>>> _pageItems;
  std::vector<RefPtr<Node>> _dots;
  std::optional<Indicator> _indicator;
  std::optional<Glide> _glide;
  RefPtr<Node> _pressedItem;
  int _current = 0;
  bool _draggedRight = false;
  bool _needsLayout = false;
};

}  // namespace velmaroth
