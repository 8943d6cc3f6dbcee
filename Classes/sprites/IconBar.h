// What the kind bar and the style bar share: a page view of buttons, and the settings that their owner leaves on them.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/PageView.h"

namespace velmaroth {

class IconBar : public Layer {
 public:
  /// It is empty, and not part of the bar, until the bar is displayed.
  PageView* getPageView() const { return _pageView; }
  /// A disabled bar neither pages nor passes touches to its buttons.
  void setScrollEnable(bool enable) { _pageView->setEnabled(enable); }

  Vec2 getOutPoint() const { return _outPoint; }
  void setOutPoint(Vec2 point) { _outPoint = point; }

  // Kept for the owner; the bar itself reads none of them.
  std::string getFuncName() const { return _funcName; }
  void setFuncName(std::string name) { _funcName = std::move(name); }
  bool getIsRunAnimation() const { return _runAnimation; }
  void setIsRunAnimation(bool run) { _runAnimation = run; }
  Size getIconSize() const { return _iconSize; }
  void setIconSize(Size size) { _iconSize = size; }

 protected:
  static constexpr float kSlideSeconds = 0.3f;

 private:
  RefPtr<PageView> _pageView = PageView::create();
  Vec2 _outPoint;
  std::string _funcName;
  bool _runAnimation = false;
  Size _iconSize;
};

}  // namespace velmaroth
