/*
 * Loads a layout, fits it to the visible area and leads its widgets' events to the layer's hooks,
 * playing a widget's own sound before the hook runs. The binding helpers are static and walk the
 * whole tree under a node, so they also serve nodes outside this layer's layout.
 */
#include "framework/layers/StudioLayer.h"

#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr int kLayoutZ = 100;
constexpr int kBackgroundZ = -1;

// Visits the matches depth first, a parent before its children. `root` itself is not visited.
template <class T, class Visit>
void forEachBelow(Node& root, const Visit& visit) {
  for (const auto& child : root.getChildren()) {
    if (auto* match = dynamic_cast<T*>(child.get())) visit(*match);
    forEachBelow<T>(*child, visit);
  }
}

void playOwnSound(const Widget& widget) {
  // A widget named "btn_play" looks for a direct child "btn_play_Audio". Without one, or if it is
  // no `AudioNode`, the widget stays silent.
  if (const auto* audio = dynamic_cast<AudioNode*>(widget.getChildByName(widget.getName() + "_Audio"))) {
    CMAudioUtil::playEffect(audio->getPath());
  }
}

}  // namespace

bool StudioLayer::initWithCSBFile(const std::string& path) {
  _root = path.empty() ? nullptr : LayoutRoot::create(path);
  if (!_root) return true;
  _root->fitTo(CMVisibleRect::getVisibleSize());
  addToUILayer(_root, kLayoutZ);
  setClickForBtns(*_root, [this](Widget& sender, TouchPhase type) { onButtonClick(sender, type); });
  setClickForCheckBoxs(*_root, [this](CheckBox& sender, CheckBox::EventType type) { onCheckBoxClick(sender, type); });
  return true;
}

void StudioLayer::setBackground(const std::string& path) {
  getBgLayer()->removeChild(_background);
  _background = Sprite::createOrBlank(path);
  _background->setPosition(CMVisibleRect::getCenterOfScene());
  addToBgLayer(_background, kBackgroundZ);
}

void StudioLayer::setViewsVisible(std::initializer_list<std::string_view> names, bool visible) const {
  for (const std::string_view name : names) {
    if (Node* view = findView(name)) view->setVisible(visible);
  }
}

void StudioLayer::setClickForBtns(Node& root, const Widget::TouchCallback& handler) {
  forEachBelow<Button>(root, [&](Button& button) {
    // The handler is captured by copy, because the callback outlives the reference passed in. It
    // hears every phase of the touch, while the sound belongs to the release alone.
    button.setTouchCallback([handler](Widget& sender, TouchPhase type) {
      if (type == TouchPhase::Ended) playOwnSound(sender);
      if (handler) handler(sender, type);
    });
  });
}

void StudioLayer::setClickForCheckBoxs(Node& root, const CheckBox::EventCallback& handler) {
  forEachBelow<CheckBox>(root, [&](CheckBox& box) {
    box.setEventCallback([handler](CheckBox& sender, CheckBox::EventType type) {
      playOwnSound(sender);
      if (handler) handler(sender, type);
    });
  });
}

// `action` must not be empty: unlike the handlers above, it is called without a check.
Widget::TouchCallback onRelease(std::function<void()> action) {
  return [action = std::move(action)](Widget&, TouchPhase type) {
    if (type == TouchPhase::Ended) action();
  };
}

}  // namespace velmaroth
