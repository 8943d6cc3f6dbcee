// The fixture of the knitting's tests: the moves that lead from step to step.
#pragma once

#include "Classes/GameData.h"
#include "Classes/component/ItemPanel.h"
#include "Classes/scene/Knit/KnitScene.h"
#include "framework/services/CMVisibleRect.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {

class KnitTest : public GameTest {
 protected:
  using GameTest::GameTest;

  static GameData& data() { return *GameData::getInstance(); }
  static Vec2 design(Vec2 point) { return CMVisibleRect::getPosition(point); }
  template <class Step>
  static Step* step() {
    return dynamic_cast<Step*>(running<KnitScene>()->getCurrentLayer());
  }
  /// The first child of that class. Its absence ends the test.
  template <class T>
  static T& childOf(const Node& parent) {
    for (const auto& child : parent.getChildren()) {
      if (auto* match = dynamic_cast<T*>(child.get())) return *match;
    }
    throw std::runtime_error("no such child");
  }
  long timesPlayed(const std::string& sound) { return std::ranges::count(sounds(), sound); }

  void begin() {
    data().setRateUsTime(1);
    open<KnitScene>();
  }
  /// Waits for whatever the press sets off to come to rest.
  void press(const std::string& name) {
    tap(view(name));
    wait(1.1f);
  }
  void chooseGarment(int kind, int style) {
    begin();
    for (int page = 1; page < kind; ++page) press("right");
    press(format("kind%d", kind));
    press("next");
    press(format("style%d", style));
  }
  /// Taps an item of the open grid, after bringing it into view.
  void pick(int item) {
    const RefPtr<Node> tile = step<ItemPanel>()->getAdapter()->getItems().at(item - 1);
    auto& grid = dynamic_cast<GridView&>(*tile->getParent()->getParent());
    grid.scrollTo(std::min(tile->getParent()->getContentSize().height - tile->getBoundingBox().maxY(), grid.getRange()),
                  0);
    tap(*tile);
  }
  /// Moves a finger that is down at `middle` this many times, to either side of it in turn.
  void rub(Vec2 middle, int moves) {
    for (int i = 0; i < moves; ++i) move(middle + Vec2{(_rubs++ % 2) ? -20.f : 20.f, 0});
  }

 private:
  int _rubs = 0;
};

}  // namespace velmaroth
