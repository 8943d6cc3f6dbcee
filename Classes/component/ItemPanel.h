// The base of every screen whose category tabs slide a panel of items in from the right.
#pragma once

#include <map>

#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "framework/widgets/ItemCatalog.h"

namespace velmaroth {

/// What differs from screen to screen. The defaults are those of the knitting and card steps.
struct ItemPanelStyle {
  std::string border = "content/ui/item_border.png";
  Size gridMargin{30, 50};  ///< what the grid is smaller than the panel
  float gridShift = 15;     ///< how far right of the panel's middle the grid stands
  bool rewindsFromEnd = true;
  float rewindSeconds = 0.8f;
  const ActionTimeline* waitsFor = nullptr;  ///< while this plays the panel does not slide
};

class ItemPanel : public virtual ItemCatalog {
 public:
  using Done = std::function<void()>;

  virtual std::string getDressRootPath() const = 0;

  std::string getIconPath(const std::string& category) const override;
  void changeGridData(const std::string& category) override;
  /// The category whose items the grid holds.
  const std::string& getCategory() const { return _curType; }

  /// Slides the panel in from its parking place, wherever it is now.
  void showDetailPanel(Done done = {});
  void hideDetailPanel(Done done = {});

  /// Records whether a category has been opened.
  void insertTypeSelected(const std::string& category, bool opened) { _opened[category] = opened; }
  bool isAllTypeSelected() const;

 protected:
  static constexpr const char* kPanelPicture = "ui/dressmake/0/make_popup.png";
  /// How the knitting and card steps word the assertion of a missing adapter.
  static constexpr const char* kStepLacksAdapter = "Adapter 还没有初始化";

  ItemPanel() = default;
  explicit ItemPanel(const char* lacksAdapter) { setLacksAdapterText(lacksAdapter); }

  /// Parks the panel beyond the right edge, as a child of `parent`.
  void initDetailPanel(Node& parent);
  /// Puts the grid into the panel.
  void initGridView(const ItemPanelStyle& style = {});

  /// Makes the check boxes of these names the tabs: none selected, none opened yet. `root` may be null.
  void initTabs(Node* root, std::span<const char* const> names, const CheckBox::EventCallback& onClick);
  /// Notes the tab's category as opened and toggles it. The tab alone stays selected, and only while it is open.
  void toggleTab(CheckBox& tab);
  /// Closes the panel if it is open on this category, and else opens it on it.
  void toggleCategory(const std::string& category);

  /// How a toggle moves the panel.
  virtual void showGrid() { showDetailPanel(); }
  virtual void hideGrid() { hideDetailPanel(); }

 private:
  bool mustWait() const { return _style.waitsFor && _style.waitsFor->isPlaying(); }
  void park();

  ItemPanelStyle _style;
  RefPtr<Sprite> _panel;
  std::vector<RefPtr<CheckBox>> _tabs;
  std::map<std::string, bool> _opened;
  std::string _curType;
  bool _gridOpen = false;
};

}  // namespace velmaroth
