/*
 * Offers text splitting, screen unlocking and widget loading, mostly by passing the call on. The
 * two event setters share one tree walk and differ only in the kind of widget that they look for.
 */
#include "Classes/component/depends/HelperBase.h"

#include "Classes/component/depends/NodeTouch.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "framework/services/FrameWorkHelper.h"

namespace velmaroth {
namespace {

template <class Kind>
void setCallbackOfOutermost(Node* root, const Widget::TouchCallback& callback) {
  if (!root) return;
  for (const auto& child : root->getChildren()) {
    if (auto* widget = dynamic_cast<Kind*>(child.get())) {
      widget->setTouchCallback(callback);
    } else {
      // The walk goes deeper only below children of another kind. A button inside a matching
      // button therefore keeps its own callback, and the root itself is not given one.
      setCallbackOfOutermost<Kind>(child, callback);
    }
  }
}

}  // namespace

std::vector<std::string> HelperBase::split(const std::string& text, const std::string& separator) {
  return FrameWorkHelper::split(text, separator);
}

void HelperBase::unlockScreen() {
  // Does nothing when no lock layer is found, so unlocking twice is harmless.
  if (Node* lock = findLockLayer()) lock->removeFromParent();
}

Widget* HelperBase::loadWidgetFromJson(const std::string& path) {
  return LayoutRoot::create(path);
}

void HelperBase::setWidgetsEvent(Node* root, const Widget::TouchCallback& callback) {
  setCallbackOfOutermost<Widget>(root, callback);
}

void HelperBase::setButtonsEvent(Node* root, const Widget::TouchCallback& callback) {
  setCallbackOfOutermost<Button>(root, callback);
}

}  // namespace velmaroth
