// The tool bar: pages of tools that are swiped sideways, with a dot for each. Pages and tools are counted from 1.
#pragma once

#include "engine/ui/PageView.h"
#include "framework/tools/Tool.h"

namespace velmaroth {

/// It does not clip, so a tool can be carried anywhere. A touch on a tool is left to the tool manager, which stands
/// behind the bar; any other touch from the bar's top down to the screen's bottom swipes.
class ToolPageControl final : public PageView {
 public:
  using Tools = std::vector<RefPtr<Tool>>;

  /// The bar is as wide as the screen, so that no tool of another page peeps in.
  ToolPageControl(std::vector<Tools> pages, float height, float bottomMargin);

  const std::vector<Tools>& getTools() const { return _tools; }
  /// Null when there is no such tool.
  Tool* getTool(long page, long index) const;

  long getPage() const { return getCurrentPageIndex() + 1; }
  /// Jumps there, or to the nearest page there is, and tells nobody.
  void setPage(long page);
  /// Calls `done` when the time is over.
  void scrollToPage(long page, float seconds, std::function<void()> done);
  /// Called when the bar settles on another page.
  void setPageChangeCallback(std::function<void(long)> callback) { _onPageChange = std::move(callback); }
  /// Shows the dots: the one of the page in view has the second picture.
  void setIndicate(const std::string& otherPage, const std::string& thisPage);

  /// A locked bar can neither be swiped nor have its tools taken.
  void setTouchLock(bool locked) { _locked = locked; }
  bool isTouchLock() const { return _locked; }
  /// Whether its tools can be taken now: it is unlocked and at rest on a page.
  bool offersTools() const;

  bool hitTest(Vec2 worldPoint) const override;
  void update(float seconds) override;

 protected:
  void onTouch(TouchPhase phase, Touch& touch) override;
  void handleMoveLogic(Touch& touch) override;
  void onScrollEnded() override;

 private:
  Node* layOut(const Tools& tools) const;

  std::vector<Tools> _tools;
  float _bottomMargin;
  bool _locked = false;
  long _settledPage = 1;
  std::function<void(long)> _onPageChange;
  RefPtr<Node> _dots = Node::create();
  WeakPtr<Sprite> _litDot;
};

}  // namespace velmaroth
