// A list whose items are pages of the view's own size, and which always comes to rest on one of them.
#pragma once

#include "engine/ui/ListView.h"

namespace velmaroth {

class PageView : public ListView {
 public:
  static constexpr float kTurnSeconds = 0.3f;

  PageView();
  static PageView* create() { return autoreleased<PageView>(); }

  int getPageCount() const { return static_cast<int>(getItems().size()); }
  /// From 0. While the view is on its way to a page, it is that page.
  int getCurrentPageIndex() const { return _current; }
  /// An index past either end means that end.
  void scrollToPage(int index, float seconds = kTurnSeconds, Easing easing = ease::cubicOut);

 protected:
  void handleReleaseLogic(float speed) override;

 private:
  int _current = 0;
};

}  // namespace velmaroth
