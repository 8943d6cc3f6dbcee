#include "Classes/component/ItemPanel.h"

#include <algorithm>

#include "Classes/component/ItemGridAdapter.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "framework/layers/StudioLayer.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr float kBelowTop = 250;
constexpr float kBeyondEdge = 50;
constexpr float kPauseSeconds = 0.3f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kGridLingersSeconds = 0.5f;  // counted from the start of the slide out

/// Where the panel's anchor, the middle of its right edge, is while it is open.
Vec2 openPlace(const Node& panel) {
  return CMVisibleRect::getPosition({0, kBelowTop + panel.getContentSize().height / 2}, Border::Right, Border::Top);
}

Vec2 parkingPlace(const Node& panel) {
  return openPlace(panel) + Vec2{panel.getContentSize().width + kBeyondEdge, 0};
}

ActionPtr report(ItemPanel::Done done) {
  return call([done = std::move(done)] {
    if (done) done();
  });
}

}  // namespace

void ItemPanel::initDetailPanel(Node& parent) {
  _panel = Sprite::createOrBlank(kPanelPicture);
  _panel->setAnchorPoint({1, 0.5f});
  park();
  parent.addChild(_panel, 0, 0);
}

void ItemPanel::initGridView(const ItemPanelStyle& style) {
  if (_grid) return;
  _style = style;
  initGrid(*_panel, style.gridMargin, style.gridShift);
  setAdapter(ItemGridAdapter::createM(*_grid, style.border));
}

std::string ItemPanel::getIconPath(const std::string& category) const {
  return format("%s/%s/icon", getDressRootPath(), category);
}

void ItemPanel::changeGridData(const std::string& category) {
  _curType = category;
  ItemCatalog::changeGridData(category);
}

// A parked panel is hidden, since it would cross the screen when its layer slides away to the left.
void ItemPanel::park() {
  _panel->setVisible(false);
  _panel->setPosition(parkingPlace(*_panel));
}

void ItemPanel::showDetailPanel(Done done) {
  if (mustWait()) return;
  _panel->stopAllActions();  // and with them a hiding of the grid that is still to come
  park();
  _panel->runAction(
      sequence({delay(kPauseSeconds), appear(), moveTo(kSlideSeconds, openPlace(*_panel)), report(std::move(done))}));

  _grid->setVisible(true);
  if (_style.rewindsFromEnd) _grid->scrollToRightAndBottom(0, true);
  _grid->scrollToLeftAndTop(_style.rewindSeconds, true);
}

void ItemPanel::hideDetailPanel(Done done) {
  if (mustWait()) return;
  _panel->stopAllActions();
  _panel->runAction(sequence({moveTo(kSlideSeconds, parkingPlace(*_panel)), vanish(), report(std::move(done))}));
  _panel->runAction(after(kGridLingersSeconds, [this] { _grid->setVisible(false); }));
}

bool ItemPanel::isAllTypeSelected() const {
  return std::ranges::all_of(_opened, [](const auto& entry) { return entry.second; });
}

void ItemPanel::initTabs(Node* root, std::span<const char* const> names, const CheckBox::EventCallback& onClick) {
  for (const char* name : names) {
    insertTypeSelected(name, false);
    auto* tab = StudioLayer::findViewByName<CheckBox>(root, name);
    if (!tab) continue;
    tab->setSelected(false);
    tab->setEventCallback(onClick);
    _tabs.emplace_back(tab);
  }
}

void ItemPanel::toggleTab(CheckBox& tab) {
  insertTypeSelected(tab.getName(), true);
  toggleCategory(tab.getName());
  for (const auto& other : _tabs) other->setSelected(_gridOpen && other == &tab);
}

void ItemPanel::toggleCategory(const std::string& category) {
  _gridOpen = !_gridOpen || category != _curType;
  if (_gridOpen) {
    changeGridData(category);
    showGrid();
  } else {
    hideGrid();
  }
}

}  // namespace velmaroth
