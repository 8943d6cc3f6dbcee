// A screen whose interface comes from a layout file.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "framework/layers/CFLayer.h"

namespace velmaroth {

class StudioLayer : public CFLayer {
 public:
  /// Fits the layout to the screen, puts it on the interface layer and binds its buttons and check boxes to the two
  /// hooks below. An empty path, or a file that does not load, is no failure: the layer then has no root.
  bool initWithCSBFile(const std::string& path);
  /// Centres a picture behind everything, in place of any earlier one.
  void setBackground(const std::string& path);

  /// Null without a layout.
  LayoutRoot* getRootNode() const { return _root; }
  /// Without a layout this is a timeline that has nothing to play.
  ActionTimeline& getActionTimeLine() { return _root ? _root->getTimeline() : _noTimeline; }

  /// The first node of that name under `root` (which may be null), if it is a `T`. A widget gets the callback, if one
  /// is given, as its touch callback.
  template <class T>
  static T* findViewByName(Node* root, std::string_view name, Widget::TouchCallback callback = {}) {
    T* view = root ? root->findByName<T>(name) : nullptr;
    if (auto* widget = dynamic_cast<Widget*>(view); widget && callback) widget->setTouchCallback(std::move(callback));
    return view;
  }
  /// The same in this layer's own layout.
  template <class T = Node>
  T* findView(std::string_view name, Widget::TouchCallback callback = {}) const {
    return findViewByName<T>(_root, name, std::move(callback));
  }
  /// Shows or hides those of the named nodes that the layout has.
  void setViewsVisible(std::initializer_list<std::string_view> names, bool visible) const;

  /// Binds every button under `root`. A released one also plays the sound of its child that is named after it plus
  /// "_Audio". The handler may be empty.
  static void setClickForBtns(Node& root, const Widget::TouchCallback& handler);
  static void setClickForCheckBoxs(Node& root, const CheckBox::EventCallback& handler);

 protected:
  virtual void onButtonClick(Widget& /*sender*/, TouchPhase /*type*/) {}
  virtual void onCheckBoxClick(CheckBox& /*sender*/, CheckBox::EventType /*type*/) {}

 private:
  RefPtr<LayoutRoot> _root;
  WeakPtr<Sprite> _background;
  ActionTimeline _noTimeline;
};

/// A touch callback that does something on a release, and nothing otherwise.
Widget::TouchCallback onRelease(std::function<void()> action);

}  // namespace velmaroth
