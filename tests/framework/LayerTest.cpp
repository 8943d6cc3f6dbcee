/*
 * Checks which layer gets a key or a touch when several are on the stage, and how a grid tells a
 * tap from a drag. Screen and the dialog are both built from the same two-button layout, so their
 * buttons lie at the same places and a tap shows which of them is listening.
 */
#include "framework/layers/PopDialog.h"
#include "framework/layers/StudioLayer.h"
#include "framework/widgets/Adapter.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;

constexpr const char* kTwoButtons = R"({"children": [
  {"type": "button", "name": "btn_yes", "position": [200, 200], "size": [80, 80],
   "children": [{"name": "btn_yes_Audio", "audio": "click"}]},
  {"type": "button", "name": "btn_no", "position": [400, 200], "size": [80, 80]}]})";

class Screen final : public StudioLayer {
 public:
  // Loads the layout at once, so two.csb must have been written before; the fixture's constructor
  // does that.
  explicit Screen(bool keepsKey) : _keepsKey(keepsKey) { initWithCSBFile("two.csb"); }

  bool onBackKeyDown() override {
    heard.emplace_back("back");
    // True keeps the key from the layers below.
    return _keepsKey;
  }
  void onButtonClick(Widget& sender, TouchPhase type) override {
    if (type == TouchPhase::Ended) heard.push_back(sender.getName());
  }

  std::vector<std::string> heard;

 private:
  bool _keepsKey;
};

class LayerTest : public StageTest {
 protected:
  LayerTest() {
    writeAsset("two.csb", kTwoButtons);
    writeAsset("click", "sound");
  }
};

TEST_F(LayerTest, TheBackKeyGoesToTheNewestLayerFirstUntilOneKeepsIt) {
  const Screen* oldest = show(autoreleased<Screen>(true));
  const Screen* keeper = show(autoreleased<Screen>(true));
  const Screen* newest = show(autoreleased<Screen>(false));
  back();
  EXPECT_THAT(newest->heard, ElementsAre("back"));
  EXPECT_THAT(keeper->heard, ElementsAre("back"));
  EXPECT_THAT(oldest->heard, ElementsAre());
}

TEST_F(LayerTest, ADialogShutsOutTheScreenBehindItUntilItIsAnswered) {
  const Screen* screen = show(autoreleased<Screen>(true));
  std::string answers;
  const auto ask = [&](const char* yes) {
    // The callback runs after ask has returned, so it copies the parameter yes and refers to
    // answers, which lives as long as the test.
    PopDialog::showInNode(
        &scene(), "rate", [&answers, yes] { answers += yes; }, nullptr, [&] { answers += "no"; }, "two.csb");
  };
  down({400, 200}, 1);
  ask("first");
  ask("second");
  // The press began on the screen before the dialog opened, yet its release must not click there.
  up({400, 200}, 1);
  tap({200, 200});
  // The second dialog was refused while the first was open, so this tap answers once and the next
  // one reaches the screen.
  EXPECT_EQ(answers, "first");
  EXPECT_THAT(screen->heard, ElementsAre());

  device().forgetEvents();
  tap({200, 200});
  EXPECT_THAT(screen->heard, ElementsAre("btn_yes"));
  EXPECT_THAT(device().textsOf("sound"), ElementsAre("click"));
}

TEST_F(LayerTest, AGridReportsATappedItemAndScrollsOnADrag) {
  GridView* grid = show(GridView::create({100, 200}));
  grid->setDirection(GridView::Direction::Vertical, 1);
  grid->setVSpace(10);
  std::vector<long> picked;
  grid->setOnItemClick([&](GridView&, long number) { picked.push_back(number); });
  auto* adapter = autoreleased<Adapter>(*grid);
  for (int i = 0; i < 5; ++i) adapter->addData(Sprite::create(writePicture("item.png", {90, 90}, kRed)));

  tap({50, 50});
  down({50, 50});
  EXPECT_EQ(adapter->getItems()[1]->getOpacity(), 150);
  // Straying by 6 ends the press for good: coming back to the start neither dims the item again
  // nor picks it.
  for (const float y : {56.f, 50.f}) move({50, y});
  EXPECT_EQ(adapter->getItems()[1]->getOpacity(), 255);
  up({50, 50});
  drag({50, 10}, {50, 190}, 3);
  wait(1);
  tap({50, 50});
  // Items are numbered from 1 and take 100 each with their gap, so y = 50 is the second row. After
  // the throw the list rests at its end, with item 5 there.
  EXPECT_THAT(picked, ElementsAre(2, 5));
}

}  // namespace
}  // namespace velmaroth
