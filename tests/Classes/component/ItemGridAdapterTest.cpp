/*
 * Runs an `ItemGridAdapter` over a one-column grid of two green items and checks its border and
 * its touch events. `fillGrid` sets up grid, adapter and data; the tests then read the colour at
 * an item's centre or record what the callback hears.
 */
#include "Classes/component/ItemGridAdapter.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using Event = ItemGridAdapter::TouchEventType;

class ItemGridAdapterTest : public GameTest {
 protected:
  ItemGridAdapter& fillGrid(const std::string& border) {
    auto* grid = show(GridView::create({130, 500}), Vec2{100, 100});
    grid->setDirection(ScrollView::Direction::Vertical, 1);
    auto* adapter = ItemGridAdapter::createM(*grid, border);
    adapter->setData(_items, "top");
    return *adapter;
  }
  // Numbers start at 1, as in `setChoose`. The red border picture is only 20 points wide, so at
  // the centre of a green item it is seen only while shown.
  Color4B colorOf(int number) { return pixelAt(_items.at(number - 1)->getWorldBox().centre()); }

  std::string _green = writePicture("green.png", {100, 100}, kGreen);
  std::string _red = writePicture("red.png", {20, 20}, kRed);
  // Must stay declared after `_green`, since members are initialised in order and the sprites load
  // that file.
  NodeList _items{Sprite::create(_green), Sprite::create(_green)};
};

TEST_F(ItemGridAdapterTest, EachItemGetsOneBorderWhichShowsOnlyOnTheChosen) {
  ItemGridAdapter& adapter = fillGrid(_red);
  adapter.setData(_items, "top");
  EXPECT_EQ(_items[0]->getChildren().size(), 1);
  EXPECT_THAT(colorOf(1), looksLike(kGreen));
  adapter.setChoose(2);
  EXPECT_THAT(colorOf(1), looksLike(kGreen));
  EXPECT_THAT(colorOf(2), looksLike(kRed));
}

TEST_F(ItemGridAdapterTest, WithoutABorderPictureItStillRelaysPresses) {
  ItemGridAdapter& adapter = fillGrid("");
  EXPECT_TRUE(_items[0]->getChildren().empty());
  std::vector<std::tuple<long, Event, int>> heard;
  adapter.touchCallback = [&](Node& item, Event event) {
    heard.emplace_back(adapter.getIndexByNode(&item), event, item.getOpacity());
  };
  tap(*_items[1]);
  const Vec2 first = _items[0]->getWorldBox().centre();
  // Moving 30 points turns the press into a scroll, so the item hears Cancel instead of Up. Either
  // way its opacity is back at 255 by the time the callback runs.
  drag(first, first + Vec2{0, 30}, 2);
  EXPECT_EQ(heard, (decltype(heard){
                       {2, Event::Down, 150}, {2, Event::Up, 255}, {1, Event::Down, 150}, {1, Event::Cancel, 255}}));
}

}  // namespace

}  // namespace velmaroth
