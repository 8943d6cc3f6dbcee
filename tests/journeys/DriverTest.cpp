// The playtest driver's own behaviour, on small scenes put in the game's place.
#include "Classes/SceneEnterController.h"
#include "Classes/component/PhotoFrame.h"
#include "Classes/component/SpineUtils.h"
#include "Classes/scene/Letter/LetterShow.h"
#include "engine/action/Actions.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/files/FileUtils.h"
#include "engine/ui/Button.h"
#include "framework/layers/PopLayer.h"
#include "framework/services/CMAudioUtil.h"
#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs playtest scripts on a bare scene that each test fills for itself. Buttons note what they
// say in _clicks when a press ends on them, so a test can tell which node the driver touched.
class DriverTest : public JourneyTest {
 protected:
  // The window is 640 x 1200 and the design 640 x 960, so the centred design frame starts (1200 -
  // 960) / 2 = 120 above the window's bottom. A frame is run after the scene is replaced, before a
  // test asks for the running scene.
  DriverTest() {
    launch({.pixels = {640, 1200}});
    Director::getInstance().replaceScene(Scene::create());
    player().frame();
  }

  // Catches playtest::Failure and nothing else, so other exceptions still end the test. A script
  // that goes through gives "it passed", which then shows up in the message of a failed match.
  std::string failureOf(const std::string& script) {
    try {
      play(script);
    } catch (const playtest::Failure& failure) {
      return failure.what();
    }
    return "it passed";
  }

  // The position is in the parent's space, not in the design frame. The parent keeps the button;
  // the returned pointer is for changing it further.
  Button* addButton(Node& parent, const std::string& name, Vec2 position, const std::string& says) {
    auto* button = Button::create("content/ui/bar/home.png");
    button->setName(name);
    button->setPosition(position);
    button->setTouchCallback([this, says](Widget&, TouchPhase phase) {
      // Only a touch that ends on the button counts, so a press that turns into a swipe or is
      // cancelled leaves no entry.
      if (phase == TouchPhase::Ended) _clicks.push_back(says);
    });
    parent.addChild(button);
    return button;
  }

  std::vector<std::string> _clicks;
};

TEST_F(DriverTest, EachEventTakesAFrameAndPointsAreInTheCentredDesignFrame) {
  TouchListener& listener = scene().addTouchListener(Swallow::Yes);
  // Returning true from onBegan claims the touch, without which its later phases would not come
  // here. The locations logged are in world space, so design point 0,0 reads 0,120.
  const auto tell = [](const char* phase) {
    return [phase](Touch& touch) {
      logLine("%s %d %g,%g", phase, touch.getId(), touch.getLocation().x, touch.getLocation().y);
      return true;
    };
  };
  listener.onBegan = tell("down");
  listener.onMoved = tell("move");
  listener.onEnded = tell("up");
  listener.onCancelled = tell("cancel");

  play(R"(wait 0.98  # to the full second
          drag 0,0 100,-50 2
          down 300,300
          down 5,5 1
          rub 300,300 3
          cancel 1
          up)");
  // Eleven events take eleven frames of 1/60 s, from 1.00 to 1.17. The drag's 2 moves split the
  // way from 0,0 to 100,-50 in halves, and the rub swings 20 to either side of its point. Finger 0
  // is lifted where its last move left it.
  EXPECT_THAT(trace(), testing::EndsWith("1.00 log down 0 0,120\n1.02 log move 0 50,95\n1.03 log move 0 100,70\n"
                                         "1.05 log up 0 100,70\n1.07 log down 0 300,420\n1.08 log down 1 5,125\n"
                                         "1.10 log move 0 320,420\n1.12 log move 0 280,420\n1.13 log move 0 320,420\n"
                                         "1.15 log cancel 1 5,125\n1.17 log up 0 320,420\n"));
}

TEST_F(DriverTest, UntilTakesEachLineOnceAndGivesUpAfterAMinute) {
  logLine("ding dong");
  // The second line comes 2 s later, inside the wait below. The first is already in the trace, so
  // the first until takes it without waiting, and refute then finds no other.
  scene().runAction(after(2, [] { logLine("ding dong"); }));
  play("until log ding dong\nrefute ding");
  EXPECT_LT(device().getSeconds(), 0.1);
  // Here expect sees the second line but does not use it up, as the until after it still passes.
  // The next until has nothing left to take, so the clock ends at about 3 + 60 = 63 s.
  play("wait 3\nexpect ding\nuntil ding");
  EXPECT_THAT(failureOf("until ding"), HasSubstr("60 s"));
  EXPECT_NEAR(device().getSeconds(), 63, 0.1);
}

TEST_F(DriverTest, ABadLineFailsWithItsPlaceAndReason) {
  const auto selfish = outFolder() / "selfish.play";
  // A true result would mean that the file was not written, and the last case below needs it.
  ASSERT_FALSE(FileUtils::write(selfish, "include selfish.play"));
  const std::pair<std::string, const char*> cases[] = {{"jump", "no such command"},
                                                       {"wait", "missing"},
                                                       {"wait nan", "not a number"},
                                                       {"wait -1", "backwards"},
                                                       {"tap 1,2 3", "too much"},
                                                       {"tap 1,2,3", "not a number"},
                                                       {"tap @", "is not X,Y"},
                                                       {"tap item:0", "from 1 up"},
                                                       {"drag 1,1 2,2 0", "from 1 up"},
                                                       {"rub 1,1 5", "not down"},
                                                       {"tap @nobody", "not shown"},
                                                       {"tap slot:nothing", "not shown"},
                                                       {"tap tool:1,1", "not shown"},
                                                       {"expect wonders", "no such line"},
                                                       {"include nowhere.play", "cannot read"},
                                                       {"include " + selfish.string(), "without end"}};
  for (const auto& [line, reason] : cases) {
    // The empty line and the remark count as lines, which puts the bad one third. For the file
    // that includes itself, the place must still be the line of the outermost script.
    EXPECT_THAT(failureOf("\n# second\n" + line), testing::AllOf(HasSubstr(":3: " + line), HasSubstr(reason)));
  }
}

TEST_F(DriverTest, ANameIsTheFrontmostShownNode) {
  // The parent is hidden, not the button, and lies in front of everything. A search that looked at
  // the button's own visibility alone would pick this one.
  Node* hidden = Node::create();
  hidden->setVisible(false);
  scene().addChild(hidden, 9);
  addButton(*hidden, "b", {100, 100}, "hidden");
  // Added before "back" but raised by its z-order, so picking the node that was added last would
  // be wrong.
  addButton(scene(), "b", {100, 300}, "front")->setLocalZOrder(1);
  addButton(scene(), "b", {100, 500}, "back");
  // Its x of 900 lies beyond the window's width of 640: it counts as shown, but no finger gets
  // there.
  addButton(scene(), "far", {900, 500}, "far");

  play("tap @b");
  EXPECT_THAT(_clicks, ElementsAre("front"));
  EXPECT_THAT(failureOf("tap @far"), HasSubstr("cannot reach"));
}

TEST_F(DriverTest, ATapWaitsForASlideAndALockButADoubleTapDoesNot) {
  // Starts off the screen and slides in for 1 s, while the lock stays for 2 s. A tap sent at once
  // would miss the button, and one sent after the slide alone would hit the lock.
  addButton(scene(), "b", {-500, 300}, "b")->runAction(moveTo(1, {300, 300}));
  const auto lockFor = [](float seconds) {
    Node* lock = PopLayer::create({});
    scene().addChild(lock, 1);
    lock->runAction(sequence({delay(seconds), removeSelf()}));
  };
  lockFor(2);
  play("tap @b");
  EXPECT_EQ(_clicks.size(), 1);

  // The tap that follows directly on the same name is the second of a double tap. It goes out
  // while the new lock is up, so the count stays at 1.
  lockFor(2);
  play("tap @b");
  EXPECT_EQ(_clicks.size(), 1);
}

TEST_F(DriverTest, ANodeInAScrollViewIsSwipedToWithoutPressingItsNeighbours) {
  auto* view = ScrollView::create();
  view->setContentSize({400, 120});
  // The buttons stand at 50 + 100 * place: number 19 at 1950 can be scrolled into view, but number
  // 20 at 2050 lies past the inner width of 2000.
  view->setInnerSize({2000, 0});
  view->setPosition({120, 240});
  scene().addChild(view);
  for (int place = 0; place <= 20; ++place) {
    const std::string name = std::to_string(place);
    addButton(*view->getInnerContainer(), name, {50 + 100.f * place, 60}, name);
  }

  play("tap @19\ntap @7\ntap @0");
  // The swipes to and fro start over other buttons, so an entry besides these three would be a
  // neighbour pressed by the way.
  EXPECT_THAT(_clicks, ElementsAre("19", "7", "0"));
  EXPECT_THAT(failureOf("tap @20"), HasSubstr("cannot reach"));
}

TEST_F(DriverTest, ASlotIsTouchedWhereItsPictureShowsAndNothingCoversItOrNotAtAll) {
  auto* diary = SkeletonAnimation::create("animation/home/skeleton.json", "animation/home/skeleton.atlas");
  diary->setPosition(playtest::fromDesign({308, 530}));
  scene().addChild(diary);
  std::vector<Vec2> touched;
  // Notes where each touch begins but neither swallows nor claims it, so the touches still reach
  // the buttons and _clicks can show a press on the cover.
  TouchListener& listener = scene().addTouchListener(Swallow::No);
  listener.onBegan = [&touched](Touch& touch) {
    touched.push_back(touch.getLocation());
    return false;
  };
  // Lets the skeleton run a few frames before its slot's corners are read.
  play("wait 0.1");
  const Slot& key = *diary->findSlot("yaoshi");
  const Vec2 centre = (key.corners.topLeft + key.corners.bottomRight) / 2;

  play("tap slot:yaoshi");
  ASSERT_THAT(touched, ElementsAre(centre)) << "the centre, while nothing covers it";

  // Over the key's middle, but not over its heart, which lies below.
  Button* cover = addButton(scene(), "cover", centre + Vec2{0, 40}, "cover");
  play("tap slot:yaoshi");
  ASSERT_EQ(touched.size(), 2);
  // Half a fingertip less 1, so that the four corners tested below lie just within the square
  // around the touch.
  const float reach = SpineUtils::kFingertip / 2 - 1;  // inside its edge
  for (const Vec2 corner : {Vec2{-reach, -reach}, Vec2{-reach, reach}, Vec2{reach, -reach}, Vec2{reach, reach}}) {
    EXPECT_TRUE(key.showsBodyAt(touched[1] + corner)) << "a whole fingertip on the key itself, not on its glow";
    EXPECT_FALSE(cover->hitTest(touched[1] + corner));
  }
  EXPECT_LT(touched[1].distance(centre), cover->getContentSize().width) << "the free place nearest the centre";
  EXPECT_THAT(_clicks, testing::IsEmpty());

  // With nothing drawn there is no picture to aim at, so the middle of the slot's corners has to
  // do.
  diary->findSlot("yaoshi1")->alpha = 0;
  play("tap slot:yaoshi1");
  ASSERT_EQ(touched.size(), 3);
  const Slot::Corners& lock = diary->findSlot("yaoshi1")->corners;
  EXPECT_EQ(touched[2], (lock.topLeft + lock.bottomRight) / 2) << "a hidden slot, at its centre";

  // Now the cover hides the whole key. The driver has to fail before it sends a touch, so the
  // count stays at 3.
  cover->setScale(8);
  EXPECT_THAT(failureOf("tap slot:yaoshi"),
              HasSubstr("a player cannot reach slot:yaoshi: no part of it can be touched"));
  EXPECT_EQ(touched.size(), 3);
}

TEST_F(DriverTest, ANodeBehindTheHeroineIsPressedWhereItIsDrawnUnderTheFingerAndNotOnHer) {
  scene().addChild(LetterShow::create());
  play("wait 0.5");
  auto* heroine = find<SkeletonAnimation>();
  Sprite* card = findSpriteOf("content/card/rate.png");
  ASSERT_NE(heroine, nullptr);
  ASSERT_NE(card, nullptr);
  // Gives the sprite a name that scripts can use as @card.
  card->setName("card");
  // Sees, before anything moves, where each press lands, and takes none.
  struct Press {
    Vec2 at;
    bool onHer;
    bool onCard;
  };
  std::vector<Press> pressed;
  Node* witness = Node::create();
  witness->setGlobalZOrder(1);
  scene().addChild(witness);
  // The bodies are tested at the moment of the press, since a drag moves the card afterwards.
  // Returning false leaves the touch to the nodes below.
  witness->addTouchListener(Swallow::No).onBegan = [&](Touch& touch) {
    const Vec2 at = touch.getLocation();
    pressed.push_back({at, heroine->showsBodyAt(at), card->showsBodyAt(at)});
    return false;
  };

  struct Case {
    const char* where;
    Vec2 cardCentre;  // in the design frame, always inside her box
    bool onHer;
  };
  const Vec2 herPlace = heroine->getPosition();
  const Vec2 to = playtest::fromDesign({320, 800});
  for (const Case& laid : {Case{"beside her legs", {270, 120}, false}, Case{"under her waist", {180, 330}, true}}) {
    SCOPED_TRACE(laid.where);
    // The card's position is in its parent's space, so the design point goes through world space
    // first.
    card->setPosition(card->getParent()->convertToNodeSpace(playtest::fromDesign(laid.cardCentre)));
    const Vec2 centre = playtest::centreOf(*card);
    ASSERT_TRUE(heroine->getWorldBox().contains(centre));
    // Guards the set-up: both places are inside her box, but her picture covers the card's centre
    // only in the second.
    ASSERT_EQ(heroine->showsBodyAt(centre), laid.onHer);
    pressed.clear();
    // The second tap follows at once and is a double tap. The wait after it keeps the drag below
    // from being taken as a third.
    play("tap @card\ntap @card\nwait 0.3");
    ASSERT_EQ(pressed.size(), 2);
    EXPECT_EQ(pressed[1].at, pressed[0].at) << "a double tap lands where its first tap did";
    EXPECT_TRUE(pressed[1].onCard);
    pressed.clear();
    play("drag @card 320,800 5\nwait 0.3");  // no double tap
    ASSERT_EQ(pressed.size(), 1);
    const Press& press = pressed.front();
    if (!laid.onHer) {
      EXPECT_EQ(press.at, centre) << "her box alone does not hide the card";
    }
    EXPECT_FALSE(press.onHer) << "where she is drawn, a press is hers";
    EXPECT_TRUE(press.onCard);
    EXPECT_EQ(heroine->getPosition(), herPlace);
    // The card keeps its offset from the finger. Taken at its centre, it ends with its centre on
    // the target; taken 10 to the right of it, it ends 10 to the left of the target.
    EXPECT_THAT(playtest::centreOf(*card), isNear(centre + to - press.at)) << "the card went with the finger";
  }
}

TEST_F(DriverTest, TheMonkeyConfirmsAnyQuestionButQuitting) {
  for (const std::string title : {"title", "title1"}) {
    const auto confirm = [this, title] { _clicks.push_back(title); };
    // The monkey's touches vary, so many rounds give it the chance to confirm. One confirmed
    // "title" in any round fails the test.
    for (int round = 0; round < 100; ++round) {
      PopDialog::showInNode(&scene(), title, confirm, nullptr, {}, "popup1.csb");
      play("monkey 30");
    }
    // Clears what is left of this question, so that it does not stand over the next title's
    // rounds.
    PopDialog::clearDialog();
  }
  // Each also holds for an empty list, so Contains is needed to prove that the monkey confirms at
  // all.
  EXPECT_THAT(_clicks, testing::AllOf(testing::Contains("title1"), testing::Each("title1")));
}

TEST_F(DriverTest, TheWayBackClosesAPhotoFrameOverADialogBeforeItAnswersTheDialog) {
  PopDialog::showInNode(
      &scene(), "title1", [this] { _clicks.push_back("to the map"); }, nullptr, {}, "popup1.csb");
  // The reference keeps the frame alive after it is closed, so that its visibility can still be
  // read.
  const RefPtr<PhotoFrame> frame = PhotoFrame::create();
  scene().addChild(frame, PopDialog::kZOrder + 1);
  frame->present(*RenderTexture::create({64, 64}), {});

  // The bare scene leads to no map, so the command must fail, but not before it has closed the
  // frame and confirmed the dialog once.
  EXPECT_THAT(failureOf("map"), HasSubstr("the map cannot be reached"));
  EXPECT_FALSE(frame->isVisible());
  EXPECT_THAT(_clicks, ElementsAre("to the map"));
}

TEST_F(DriverTest, TheWayBackWaitsForTheStoryToLeadToTheMapWhetherItIsHeardOrNot) {
  for (const bool heard : {false, true}) {
    if (CMAudioUtil::getAudioState() != heard) CMAudioUtil::switchAllAudio();
    const std::size_t dialogs = textsOf("dialog").size();
    SceneEnterController::getInstance()->enterStoryScene();
    // Until takes a trace line once, so the second round waits for its own story screen and is not
    // content with the first round's.
    play("until screen dorvi2.0_noncore_story\nmap");
    EXPECT_EQ(textsOf("screen").back(), "dorvi2.0_map") << heard;
    EXPECT_EQ(textsOf("dialog").size(), dialogs) << "no back key on the story, heard: " << heard;
  }
}

TEST_F(DriverTest, ALoopOrALockThatStaysAndAScreenWithNoWayOutAreFailures) {
  // The bare scene settles, which shows that the failures below come from what is added to it.
  EXPECT_EQ(failureOf("settle"), "it passed");
  EXPECT_THAT(failureOf("map"), HasSubstr("the map cannot be reached"));
  scene().addChild(PopLayer::create({}));
  EXPECT_THAT(failureOf("settle"), HasSubstr("the screen is locked"));
  CMAudioUtil::playEffect("bgmsound/Pencil1.mp3", Loop::Yes);
  // The lock is still up, yet the failure has to name the loop.
  EXPECT_THAT(failureOf("map"), HasSubstr("Pencil1.mp3 loops on"));
}

}  // namespace
}  // namespace velmaroth
