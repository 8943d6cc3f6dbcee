/*
 * Runs a scene of two steps, red and then blue, and checks how one slides out for the other. A tap
 * on the next button leads to leaveStep, which slides to a step made beforehand, and
 * onTranslateFinish counts its arrival. Timing matters throughout: the waits are chosen to land
 * inside or just after a slide, or on either side of the moment when a voice gate opens.
 */
#include "Classes/GameData.h"
#include "Classes/component/StepScene.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

using testing::AnyOfArray;
using testing::ElementsAre;

enum class Number { One, None };

/// A step of one colour that is twice as wide as its screen.
class WideStep final : public NumberedStepLayer<Number> {
 public:
  bool init(Color4B color) {
    auto* fill = LayerColor::create(color);
    // The colour spills past the step's own screen, so it would cover the neighbour during a slide
    // if the step were not clipped.
    fill->setScale(2);
    addToContentLayer(fill);
    return initStep("", Number::One);
  }
  void onTranslateFinish() override { ++arrivals; }

  int arrivals = 0;
};

class Flow final : public StepScene {
 public:
  static Flow* create() { return make<Flow>(); }
  bool init() {
    return initWithTheme({"bg/card_bg.jpg", "guide/show.mp3", "flow", "bgmsound/upbeat-feeling.mp3"}) &&
           showFirstStep(make<WideStep>(kRed));
  }

  RefPtr<WideStep> following = make<WideStep>(kBlue);
  int presses = 0;

 private:
  void leaveStep(Node* current) override {
    ++presses;
    // Keeps the button on show during the slide, so that further taps are not ruled out merely
    // because it is hidden.
    getNextButton().setVisible(true);
    slide(current, following);
  }
};

class StepSceneTest : public GameTest {
 protected:
  StepSceneTest() { GameData::getInstance()->setRateUsTime(1); }  // as on a first entry, which asks for no rating
};

TEST_F(StepSceneTest, TheNewStepPushesTheOldOneOutAndEachKeepsToItsOwnScreen) {
  auto& flow = open<Flow>();
  // A weak pointer, because a strong one would keep the old step alive and defeat the last check.
  const WeakPtr<StepLayer> old = flow.getCurrentLayer();
  tap(view("BottomNext"));
  wait(0.2f);
  // The new step's left edge is the seam; five points to either side must show one colour each.
  const float seam = flow.following->getPosition().x;
  EXPECT_NEAR(seam, 340, 30);
  EXPECT_THAT(pixelAt({seam - 5, 400}), looksLike(kRed));
  EXPECT_THAT(pixelAt({seam + 5, 400}), looksLike(kBlue));
  EXPECT_EQ(flow.following->arrivals, 0);

  wait(0.3f);
  EXPECT_EQ(flow.following->getPosition(), Vec2{});
  EXPECT_EQ(flow.following->arrivals, 1);
  EXPECT_EQ(old.get(), nullptr);
}

TEST_F(StepSceneTest, NextIsIgnoredDuringASlide) {
  auto& flow = open<Flow>();
  for (int press = 0; press < 14; ++press) tap(view("BottomNext"));
  EXPECT_EQ(flow.presses, 1);
  wait(0.1f);
  // One child means that the old step has gone and that the other thirteen taps added nothing.
  EXPECT_EQ(flow.getContentLayer()->getChildren().size(), 1U);
}

TEST_F(StepSceneTest, AStepThatCannotBeMadeLeavesTheSceneWhereItWas) {
  auto& flow = open<Flow>();
  const StepLayer* first = flow.getCurrentLayer();
  // The slide is then given a null step, and the first one has to stay current and in place.
  flow.following = nullptr;
  tap(view("BottomNext"));
  wait(0.6f);
  EXPECT_EQ(flow.getCurrentLayer(), first);
  EXPECT_THAT(pixelAt({600, 400}), looksLike(kRed));
}

TEST_F(StepSceneTest, TheGuideSpeaksOnceButEveryEntryIsReported) {
  open<Flow>();
  Director::getInstance().pushScene(Scene::create());
  // The frames between push and pop let the scene really leave and enter again, which is what gets
  // reported twice.
  frame();
  Director::getInstance().popScene();
  frame();
  EXPECT_EQ(std::ranges::count(sounds(), "guide/show.mp3"), 1);
  EXPECT_THAT(device().textsOf("screen"), ElementsAre("flow", "flow"));
}

TEST_F(StepSceneTest, BothKindsOfPraiseShareOneGateAndListsHaveTheirOwn) {
  const VoiceList list{"icon/so cute!.mp3"};
  WideStep* step = show(make<WideStep>(kRed));
  const auto tryAll = [&] {
    step->playRandomModelWowSound(1);
    step->playRandomModelSound(1);
    step->playModelSoundByRandom(list);
  };
  // Shuts the praise gate until 2 s. At 1.9 s only the list passes; at 5.8 s the icon praise
  // passes and shuts out the model praise after it, while the list is still held by its own gate;
  // at 6.0 s the list is 4.1 s old and passes again.
  step->playRandomModelSound(2);
  wait(1.9f);
  tryAll();
  wait(3.9f);
  tryAll();
  wait(0.2f);
  tryAll();
  EXPECT_THAT(sounds(), ElementsAre(AnyOfArray(stepModelVoiceList), list[0], AnyOfArray(stepIconVoiceList), list[0]));
}

}  // namespace
}  // namespace velmaroth
