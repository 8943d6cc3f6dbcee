/*
 * Drives an `ItemPanel` through a two-tab screen, from the press on a tab to the pick of an item.
 * The panel opens and hides over time, so `press` waits after each tap, and a short wait catches
 * the panel partway through a change.
 */
#include "Classes/component/ItemPanel.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;

/// A screen with two tabs.
class Shop final : public Node, public ItemPanel {
 public:
  explicit Shop(std::string root) : _root(std::move(root)) {
    constexpr std::array kTabs{"top", "coat"};
    for (const char* name : kTabs) {
      auto* tab = CheckBox::create("ui/dress/top.png", "ui/dress/top_selected.png");
      tab->setName(name);
      // The count of children already added spaces the tabs: the first stands at y = 100, the
      // second at y = 300.
      tab->setPosition({100, 100 + 200 * static_cast<float>(getChildren().size())});
      addChild(tab);
    }
    initTabs(this, kTabs, [this](CheckBox& tab, CheckBox::EventType) { toggleTab(tab); });
    initDetailPanel(*this);
    initGridView();
  }

  std::string getDressRootPath() const override { return _root; }
  void itemClick(GridView&, long number) override { picks.push_back(getCategory() + std::to_string(number)); }
  Node& panel() const { return *getGrid()->getParent(); }
  Node& item(int number) const { return *getAdapter()->getItems().at(number - 1); }

  std::vector<std::string> picks;

 private:
  std::string _root;
};

class ItemPanelTest : public GameTest {
 protected:
  ItemPanelTest() : GameTest({720, 1600}) {}

  void press(const char* tab, float seconds = 1) {
    tap(view(tab));
    wait(seconds);
  }

  Shop& _shop = *show(autoreleased<Shop>("content/dress"));
};

TEST_F(ItemPanelTest, ATabOpensThePanelAtTheRightEdgeAndASecondPressParksItHidden) {
  EXPECT_FALSE(_shop.panel().isVisible());
  press("top");
  const Rect box = _shop.panel().getWorldBox();
  // The 720 x 1600 screen scaled to a width of 640 is 1600 * 640 / 720 = 1422.2 high, hence the
  // tolerance of 1. The point compared is the panel's top right corner.
  EXPECT_THAT(box.origin + box.size.at({1, 1}), isNear({640, 1422 - 250}, 1));
  EXPECT_TRUE(view<CheckBox>("top").isSelected());
  EXPECT_FALSE(_shop.isAllTypeSelected());

  press("coat", 0.1f);
  EXPECT_FALSE(_shop.panel().isVisible());
  EXPECT_FALSE(view<CheckBox>("top").isSelected());
  EXPECT_TRUE(_shop.isAllTypeSelected());

  wait(1);
  press("coat");
  EXPECT_FALSE(view<CheckBox>("coat").isSelected());
  EXPECT_FALSE(_shop.panel().isVisible());
  // Parked means 50 points beyond the right edge at 640, besides being invisible.
  EXPECT_FLOAT_EQ(_shop.panel().getWorldBox().minX(), 690);
}

TEST_F(ItemPanelTest, ReopeningAtOnceCancelsTheDelayedHide) {
  press("top");
  // Closes the panel and leaves its hide pending; the press on "coat" comes before that is due.
  // Were the hide still to run, the panel would be gone before the tap on the item.
  press("top", 0.1f);
  press("coat");
  tap(_shop.item(2));
  EXPECT_THAT(_shop.picks, ElementsAre("coat2"));
}

TEST_F(ItemPanelTest, ACategoryComesBackWithItsOwnNodesAndItsChoice) {
  press("top");
  // Holding the node keeps its address from being reused, so equal pointers below do mean the same
  // node.
  const RefPtr<Node> third = &_shop.item(3);
  _shop.getAdapter()->setChoose(3);
  press("coat");
  press("top");
  EXPECT_EQ(&_shop.item(3), third);
  EXPECT_TRUE(third->getChildByTag(SelectableItemAdapter::kBorderTag)->isVisible());
}

TEST_F(ItemPanelTest, AnIconThatDoesNotLoadIsLeftOut) {
  for (const int number : {1, 2, 4}) writePicture(format("shop/top/icon/%d.png", number), {4, 4}, kRed);
  const std::filesystem::path broken = writeAsset("shop/top/icon/3.png", "no picture");
  // Going up three folders from shop/top/icon/3.png gives the root. Three icons show that number 4
  // is still found after the broken one.
  EXPECT_EQ(autoreleased<Shop>(broken.parent_path().parent_path().parent_path())->getIconData("top").size(), 3U);
}

}  // namespace
}  // namespace velmaroth
