/*
 * Plays fingers on a test stage and checks where stickers and tags go, when they vanish and what
 * is shown or logged. The fixture puts a sprite on the scene, presses, moves and lifts numbered
 * fingers, then reads back world boxes, pixels or weak pointers; a weak pointer that has turned
 * null is how a test sees that a sprite has gone. The sticker mask is state that outlives a
 * sprite: a write runs in the background and ends in a file that later stickers read, so writeMask
 * waits for it where a test needs the result settled.
 */
#include <fstream>

#include "Classes/sprites/MoveScaleSprite.h"
#include "Classes/sprites/NailDecoSprite.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Format.h"
#include "engine/files/FileUtils.h"
#include "tests/support/Deadline.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Rims.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

/// What a sticker may lie on.
struct Parent {
  Vec2 scale;
  float rotation;
};

class StickerTest : public StageTest {
 protected:
  /// A 40 x 40 sticker that its owner removes when it is dropped outside the mask.
  NailDecoSprite* addSticker(Vec2 position) {
    NailDecoSprite* sticker = show(NailDecoSprite::create(_picture), position);
    sticker->setTouchEnable(true);
    // The drop outside the mask is only announced through this callback, and it is the callback
    // that takes the sticker off its parent. The cast holds because the dropped object is the
    // sticker itself.
    sticker->outOfAreaCallBack = [](Ref* dropped) { static_cast<Node*>(dropped)->removeFromParent(); };
    return sticker;
  }
  /// Whether a new sticker stays when it is released with its middle on this point.
  bool staysAt(Vec2 middle) {
    // Held weakly because the drop may destroy the sticker: the pointer then turns null, where a
    // plain one would dangle. The sticker is taken by its middle, so its middle ends on the point
    // where the finger lifts.
    const WeakPtr<Node> sticker = addSticker({50, 50});
    drag({50, 50}, middle, 1);
    const bool stayed = sticker != nullptr;
    // Clears a sticker that stayed, so that calls in a row do not meet each other's stickers.
    scene().removeAllChildren();
    return stayed;
  }
  bool canBePickedUp(NailDecoSprite& sticker) {
    // Finger 5 leaves finger 0 free to go on holding another sticker meanwhile. The finger moves
    // 10 up, and a shift of more than 5 counts as picked up; the sticker then lies 10 higher, so
    // the start is read anew at each call.
    const Vec2 from = sticker.getWorldBox().centre();
    down(from, 5);
    move(from + Vec2{0, 10}, 5);
    up(from + Vec2{0, 10}, 5);
    return sticker.getWorldBox().centre().distance(from) > 5;
  }
  /// A parent placed off the origin, so that its offset is seen too.
  Node* addParent(const Parent& kind) {
    Node* parent = show(Node::create(), Vec2{250, 200});
    parent->setScale(kind.scale.x, kind.scale.y);
    parent->setRotation(kind.rotation);
    return parent;
  }
  /// Whether a press at the point takes the sticker, which then follows the finger.
  bool takesPressAt(const Node& sticker, Vec2 point) {
    constexpr Vec2 kPull{0, 30};  // more than a tag's tremble
    const Vec2 from = sticker.getWorldBox().centre();
    down(point);
    move(point + kPull);
    // Half the pull is enough: the finger moves 30, so a shift above 15 means that the sprite
    // followed, even if it lags a little. It is measured before the finger lifts, because the
    // release may start something else.
    const bool taken = sticker.getWorldBox().centre().distance(from) > kPull.length() / 2;
    up(point + kPull);
    return taken;
  }
  static Node* shapeOf(const Rect& area) {
    LayerColor* shape = LayerColor::create(kRed);
    shape->setContentSize(area.size);
    shape->setPosition(area.origin);
    return shape;
  }
  static bool writeMask(const Rect& area) {
    // The write is only started here. Waiting for its end gives the result, which is false when
    // the disk is full.
    StickerMask::write(shapeOf(area));
    return StickerMask::finishWriting();
  }

  const std::string _picture = writePicture("sticker.png", {40, 40}, kGreen);
};

TEST_F(StickerTest, OneFingerDragsItAndTwoTurnAndScaleItAboutTheFirst) {
  NailDecoSprite* sticker = addSticker({300, 300});
  sticker->setMaxScale(2);
  down({310, 300});
  move({410, 400});
  EXPECT_THAT(sticker->getWorldBox().centre(), isNear({400, 400}));

  // The second finger starts 100 to the right of the first and ends 150 above it. That is a scale
  // of 150 / 100 = 1.5 and a quarter turn anticlockwise, which is -90. The middle lay 10 left of
  // the first finger; scaled and turned, it lies 15 below, at (410, 385).
  down({510, 400}, 1);
  move({410, 550}, 1);
  EXPECT_NEAR(sticker->getRotation(), -90, 0.01f);
  EXPECT_FLOAT_EQ(sticker->getScale(), 1.5f);
  EXPECT_THAT(sticker->getWorldBox().centre(), isNear({410, 385}));
  // The fingers are now 500 apart, which would be a scale of 5, but the limit set above holds it
  // at 2.
  move({410, 900}, 1);
  EXPECT_FLOAT_EQ(sticker->getScale(), 2);
  // A distance of 2 would be a scale of 0.02, so the lower limit of 0.3 applies.
  move({410, 402}, 1);
  EXPECT_FLOAT_EQ(sticker->getScale(), 0.3f);

  // The third finger comes down while two already hold the sticker, and then the first lifts. The
  // hold must pass to the second finger: its move from x 410 to 420 takes the sticker along, while
  // the third's move does nothing.
  down({100, 100}, 2);
  up({410, 400});
  EXPECT_TRUE(NailDecoSprite::isHasDecoSelect);
  move({200, 200}, 2);
  move({420, 402}, 1);
  EXPECT_THAT(sticker->getPosition(), isNear({420, 400})) << "the second finger drags on, and the third never held it";
}

TEST_F(StickerTest, OneFingerKeepsThePointItTookUnderItOnAScaledOrTurnedParent) {
  constexpr std::array kParents{Parent{{1, 1}, 0}, Parent{{1.12f, 1.12f}, 0}, Parent{{2, 1}, 0},
                                Parent{{0.5f, 0.5f}, 30}, Parent{{1.12f, 1.12f}, -20}};
  constexpr Vec2 kTaken{292, 309};  // off the middle, and in the hit box under each parent
  constexpr std::array kWay{Vec2{500, 320}, Vec2{480, 60}, Vec2{100, 150}};
  for (const Parent& kind : kParents) {
    SCOPED_TRACE(format("scale %g,%g, turned %g", kind.scale.x, kind.scale.y, kind.rotation));
    Node* parent = addParent(kind);
    NailDecoSprite* sticker = NailDecoSprite::create(_picture);
    sticker->setTouchEnable(true);
    // Converted so that the sticker starts at (300, 300) in the world under each parent. With
    // scale 2,1 the place inside the parent is ((300 - 250) / 2, 300 - 200) = (25, 100).
    sticker->setPosition(parent->convertToNodeSpace({300, 300}));
    parent->addChild(sticker);
    // The grip in the sticker's own space, read before the press. Converted back to the world
    // after each move, it must give the finger's place; a move added without regard to the
    // parent's scale or turn would drift away from it.
    const Vec2 taken = sticker->convertToNodeSpace(kTaken);

    down(kTaken);
    for (const Vec2 finger : kWay) {
      move(finger);
      EXPECT_THAT(sticker->convertToWorldSpace(taken), isNear(finger, 0.01f));
    }
    up(kWay.back());
    parent->removeFromParent();
  }
}

// Unequal scales and turns in both directions are included, since a hit box worked out from the
// plain size of the picture would pass under an unscaled parent.
constexpr std::array kScaledAndTurned{Parent{{1.12f, 1.12f}, 0}, Parent{{2, 0.5f}, 0}, Parent{{1, 1}, 30},
                                      Parent{{1.12f, 1.12f}, -20}};

TEST_F(StickerTest, EveryRimOfTheBoxThatItIsDrawnInTakesAPressAndNothingBeyondIt) {
  constexpr float kJust = 0.5f;
  // Factories rather than sprites, because each press needs a fresh one. The tag gets a rect that
  // spans -1000 to 2000, since a tag let go wholly outside its rect shrinks away.
  const std::array<std::function<Sprite*()>, 2> kinds{[this]() -> Sprite* {
                                                        NailDecoSprite* sticker = NailDecoSprite::create(_picture);
                                                        sticker->setTouchEnable(true);
                                                        return sticker;
                                                      },
                                                      [this]() -> Sprite* {
                                                        MoveScaleSprite* tag = MoveScaleSprite::create(_picture);
                                                        tag->setActiveRect({{-1000, -1000}, {3000, 3000}});
                                                        return tag;
                                                      }};
  for (const Parent& kind : kScaledAndTurned) {
    for (std::size_t sticker = 0; sticker < kinds.size(); ++sticker) {
      for (const bool inside : {true, false}) {
        for (std::size_t rim = 0; rim < 4; ++rim) {
          // A new parent and sprite for each of the 4 x 2 x 2 x 4 = 64 presses, so that no box has
          // been shifted by an earlier pull.
          Node* parent = addParent(kind);
          Sprite* pressed = kinds[sticker]();
          pressed->setPosition(parent->convertToNodeSpace({300, 300}));
          parent->addChild(pressed);
          const Rim pressedRim = rimsOf(pressed->getWorldBox())[rim];
          SCOPED_TRACE(format("%s, %s of the %s rim, scale %g,%g, turned %g", sticker == 0 ? "sticker" : "tag",
                              inside ? "inside" : "outside", pressedRim.name, kind.scale.x, kind.scale.y,
                              kind.rotation));
          EXPECT_EQ(takesPressAt(*pressed, pressedRim.out(inside ? -kJust : kJust)), inside);
          parent->removeFromParent();
        }
      }
    }
  }
}

TEST_F(StickerTest, ATagStaysWhenAnyOfTheBoxThatItIsDrawnInIsLetGoOverItsRect) {
  constexpr float kJust = 0.5f;
  constexpr float kRectSide = 100;
  for (const Parent& kind : kScaledAndTurned) {
    for (const bool over : {true, false}) {
      for (std::size_t rim = 0; rim < 4; ++rim) {
        Node* parent = addParent(kind);
        const WeakPtr<MoveScaleSprite> tag = MoveScaleSprite::create(_picture);
        tag->setPosition(parent->convertToNodeSpace({300, 300}));
        parent->addChild(tag.get());
        const Rect box = tag->getWorldBox();
        const Rim edge = rimsOf(box)[rim];
        // The rect lies beyond that rim, and reaches back over it or stops short of it.
        const Vec2 rectCentre = edge.out((over ? -kJust : kJust) + kRectSide / 2);
        // The rect is 100 wide and its middle lies 49.5 or 50.5 beyond the rim. Its near side is
        // therefore 0.5 inside the box, where the tag must stay, or 0.5 short of it, where the tag
        // must go.
        tag->setActiveRect(Rect::centredOn(rectCentre, {kRectSide, kRectSide}));
        SCOPED_TRACE(format("%s the %s rim, scale %g,%g, turned %g", over ? "over" : "short of", edge.name,
                            kind.scale.x, kind.scale.y, kind.rotation));
        tap(box.centre());
        // Longer than a tag takes to shrink away, so one that is still there has really stayed.
        wait(0.5f);
        EXPECT_EQ(tag != nullptr, over);
        parent->removeFromParent();
      }
    }
  }
}

TEST_F(StickerTest, APinchThatStartsOnOnePointBeginsWhenTheFingersPart) {
  NailDecoSprite* sticker = addSticker({300, 300});
  down({300, 300});
  // Both fingers are on one point, so their distance is 0 and gives nothing to divide by, nor any
  // direction. The first move that parts them sets the reference of 50, straight up, and changes
  // nothing yet.
  down({300, 300}, 1);
  move({300, 350}, 1);
  EXPECT_EQ(sticker->getScale(), 1);
  EXPECT_EQ(sticker->getRotation(), 0);
  // The distance grows from 50 to 55, which is a scale of 1.1, and the direction goes from up to
  // right, a clockwise turn of 90.
  move({355, 300}, 1);
  EXPECT_FLOAT_EQ(sticker->getScale(), 1.1f);
  EXPECT_NEAR(sticker->getRotation(), 90, 0.01f);
}

TEST_F(StickerTest, WhileItIsHeldItShowsFaintlyThroughWhatCoversIt) {
  addSticker({300, 300})->setTouchBeginEffct(writeAsset("touch.wav", "sound"));
  // The cover is above the sticker and opaque, so green in the middle can come only from what the
  // held sticker draws over it.
  show(LayerColor::create(kSolidBlack))->setLocalZOrder(1);
  down({300, 300});
  EXPECT_THAT(pixelAt({300, 300}), looksLike({0, 60, 0, 255}));
  up({300, 300});
  EXPECT_THAT(pixelAt({300, 300}), looksLike(kSolidBlack));
  EXPECT_EQ(device().textsOf("sound").size(), 1u);
}

TEST_F(StickerTest, OnlyOneIsHeldAtATimeAndHoweverItIsLostTheNextCanBePickedUp) {
  RefPtr<Node> offStage;
  // The sticker is lost by being removed, by being removed while offStage still keeps it alive, by
  // having its touch turned off, or by a cancelled touch. The second way matters because no
  // destructor runs that could give up the hold.
  const std::vector<std::function<void(NailDecoSprite&)>> ways = {
      [](NailDecoSprite& held) { held.removeFromParent(); },
      [&](NailDecoSprite& held) { (offStage = &held)->removeFromParent(); },
      [](NailDecoSprite& held) { held.setTouchEnable(false); },
      [this](NailDecoSprite&) { cancel(); },
  };
  for (const auto& lose : ways) {
    NailDecoSprite* held = addSticker({100, 100});
    NailDecoSprite* other = addSticker({400, 400});
    other->setLocalZOrder(1);
    down({100, 100});
    EXPECT_FALSE(canBePickedUp(*other));
    lose(*held);
    EXPECT_TRUE(canBePickedUp(*other));
    // Lifts the first finger, which may still be down after its sticker was lost, so the next
    // round starts with none.
    up({100, 100});
    scene().removeAllChildren();
  }
}

TEST_F(StickerTest, UnderAHiddenAncestorItTakesNoTouch) {
  NailDecoSprite* sticker = addSticker({300, 300});
  // The scene is hidden and the sticker's own flag is left alone, so the whole chain of parents
  // has to be looked at.
  scene().setVisible(false);
  EXPECT_FALSE(canBePickedUp(*sticker));
}

TEST_F(StickerTest, ItGoesWhenTheMiddleOfItsBoxIsReleasedOffTheMask) {
  EXPECT_TRUE(staysAt({10, 10})) << "there is no mask yet";
  EXPECT_THAT(device().textsOf("missing"), testing::IsEmpty());

  // The mask spans x 200 to 640 and y 600 to 700. The points below lie just inside and just
  // outside its edges.
  ASSERT_TRUE(writeMask({{200, 600}, {440, 100}}));
  EXPECT_TRUE(staysAt({201, 601}));
  EXPECT_TRUE(staysAt({300, 699}));
  EXPECT_TRUE(staysAt({900, 650})) << "beyond the window, its edge counts";
  EXPECT_FALSE(staysAt({198, 650}));
  EXPECT_FALSE(staysAt({300, 598}));
  // The window is 960 high, and 960 - 650 = 310: a mask read with its rows in the wrong order
  // would hold this point.
  EXPECT_FALSE(staysAt({300, 310})) << "the mask is upside down";
  EXPECT_FALSE(staysAt({-500, 2000}));
}

TEST_F(StickerTest, AMaskThatCannotBeWrittenOrReadLeavesNoneRatherThanAnOlderOne) {
  ASSERT_TRUE(writeMask({{0, 0}, {100, 100}}));
  {
    const FullDisk full;
    EXPECT_FALSE(writeMask({{200, 600}, {200, 100}}));
  }
  // The older mask ends at (100, 100) and would refuse this point, so staying proves that the
  // failed write left no mask behind.
  EXPECT_TRUE(staysAt({300, 650}));

  ASSERT_TRUE(writeMask({{0, 0}, {100, 100}}));
  // Shows that a readable mask does refuse the point, so the result after the file is spoilt means
  // something.
  EXPECT_FALSE(staysAt({300, 650}));
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next sticker is made. That sticker must read the file again rather than rely on what an
  // earlier one found.
  std::ofstream(FileUtils::getWritablePath() + "testtttt.png") << "not a picture";
  EXPECT_TRUE(staysAt({300, 650}));
}

TEST_F(StickerTest, AStickerMadeWhileTheMaskIsWrittenWaitsForTheFile) {
  ASSERT_TRUE(writeMask({{0, 0}, {100, 100}}));
  // Nothing waits for this write here, unlike in writeMask, so the sticker made next may come
  // while it is under way.
  StickerMask::write(shapeOf({{200, 600}, {200, 100}}));
  EXPECT_TRUE(staysAt({300, 650})) << "on the new mask, which the older file does not hold";
  {
    const FullDisk full;
    // The point tested next is on neither this mask nor the one before, so the sticker can stay
    // only if there is no mask at all.
    StickerMask::write(shapeOf({{0, 0}, {100, 100}}));
    EXPECT_TRUE(staysAt({300, 200})) << "a write that fails leaves no mask, rather than the one before";
  }
}

TEST_F(StickerTest, AWriteThatFailsIsLoggedOnceOnTheMainThreadThoughNoStickerIsEverMade) {
  // Bounds the loop below, which runs frames until both reports have come and would otherwise not
  // end if one were lost.
  const Deadline deadline(std::chrono::seconds(20), "the failed writes' reports");
  const auto reports = [this] {
    std::vector<SteppedDevice::Event> failures;
    std::ranges::copy_if(device().getEvents(), std::back_inserter(failures), [](const SteppedDevice::Event& event) {
      return event.kind == "log" && event.text.find("cannot write") != std::string::npos;
    });
    return failures;
  };
  const FullDisk full;
  for (const bool threads : {true, false}) {
    // Drops the reports of the round before, which would be counted again.
    device().forgetEvents();
    // An optional, so that threads are refused in the second round only and allowed again when the
    // round ends.
    std::optional<ThreadsRefused> refused;
    if (!threads) refused.emplace();
    // The second write takes the first before it begins, so the first's notice comes to find the second: neither may
    // be told twice.
    StickerMask::write(shapeOf({{0, 0}, {100, 100}}));
    StickerMask::write(shapeOf({{200, 600}, {200, 100}}));
    while (reports().size() < 2) frame();
    // Both reports are in; the extra half second gives a repeated one time to show up.
    wait(0.5f);
    EXPECT_THAT(reports(), testing::ElementsAre(testing::Field(&SteppedDevice::Event::onMainThread, true),
                                                testing::Field(&SteppedDevice::Event::onMainThread, true)))
        << (threads ? "with threads" : "without threads");
  }
}

TEST_F(StickerTest, TheDropIsReportedOnceAndMayRemoveTheSticker) {
  ASSERT_TRUE(writeMask({{0, 0}, {640, 480}}));
  int drops = 0;
  NailDecoSprite* kept = addSticker({100, 100});
  kept->setactiveRect({{300, 300}, {50, 50}});
  kept->dropInRectCallBack = [&] { ++drops; };
  // The middle stops at x 290, short of the rect, although the sticker's box reaches 310. An
  // overlap is not yet a drop.
  drag({100, 100}, {290, 320}, 2);
  EXPECT_EQ(drops, 0);
  drag({290, 320}, {320, 320}, 2);
  // Let go again in the same rect, which must not count a second time.
  tap({320, 320});
  EXPECT_EQ(drops, 1);

  const WeakPtr<NailDecoSprite> removed = addSticker({100, 100});
  // This rect is also off the mask, which ends at y 480. The one release thus calls for both
  // callbacks, and each of them removes the sticker.
  removed->setactiveRect({{300, 700}, {50, 50}});
  removed->dropInRectCallBack = [&] { removed->removeFromParent(); };
  drag({100, 100}, {320, 720}, 2);
  EXPECT_EQ(removed.get(), nullptr);
}

TEST_F(StickerTest, ItsViewRectFollowsEveryScaleAboveIt) {
  scene().setAnchorPoint({});
  // The sticker spans 80 to 120 both ways. Times -2 that is -240 to -160, and times 3 it is 240 to
  // 360; the mirrored side must still give a positive width.
  scene().setScale(-2, 3);
  EXPECT_EQ(addSticker({100, 100})->getViewRect(), (Rect{{-240, 240}, {80, 120}}));
}

TEST_F(StickerTest, APictureThatDoesNotLoadMakesNoSticker) {
  EXPECT_EQ(NailDecoSprite::create("absent.png"), nullptr);
  EXPECT_EQ(MoveScaleSprite::create("absent.png"), nullptr);
}

TEST_F(StickerTest, ATagIgnoresSmallMovesAndShrinksAwayOnlyWhollyOutsideItsRect) {
  const WeakPtr<MoveScaleSprite> tag = show(MoveScaleSprite::create(_picture), Vec2{300, 300});
  tag->setActiveRect({{200, 200}, {200, 200}});
  down({300, 300});
  move({419, 300});
  // A step of (6, 5) is about 7.8 long, too short for the tag to follow, so it stays at x 419. Its
  // box then starts at 399 and overlaps the rect, which ends at 400, by 1.
  move({425, 305});
  up({425, 305});
  wait(0.5f);
  ASSERT_TRUE(tag);
  EXPECT_THAT(tag->getPosition(), isNear({419, 300}));

  tag->setIsAllowTouch(false);
  drag({419, 300}, {600, 300}, 2);
  EXPECT_THAT(tag->getPosition(), isNear({419, 300}));

  tag->setIsAllowTouch(true);
  drag({419, 300}, {600, 300}, 2);
  wait(0.1f);
  ASSERT_TRUE(tag);
  EXPECT_LT(tag->getScale(), 0.7f);
  wait(0.2f);
  EXPECT_FALSE(tag);
}

TEST_F(StickerTest, ATagKeepsUpWithASlowFinger) {
  MoveScaleSprite* tag = show(MoveScaleSprite::create(_picture), Vec2{300, 300});
  // The second round starts with whatever lag the first one left, which must not add up.
  for (const float start : {300.f, 400.f}) {
    down({start, 300});
    // Steps of 2 are each too small to follow. They have to add up against the last place that was
    // followed, or the tag would never move.
    for (float way = 2; way <= 100; way += 2) {
      move({start + way, 300});
      EXPECT_NEAR(tag->getPosition().x, start + way, 9) << way;
    }
    up({start + 100, 300});
  }
}

TEST_F(StickerTest, AfterAPinchATagFollowsTheRemainingFingerFromWhereItIs) {
  for (const int lifted : {0, 1}) {
    MoveScaleSprite* tag = show(MoveScaleSprite::create(_picture), Vec2{300, 300});
    down({300, 300});
    down({400, 300}, 1);
    const Vec2 fingers[] = {{250, 350}, {450, 400}};
    move(fingers[0]);
    move(fingers[1], 1);
    // The pinch has moved the fingers but not the middle of the tag. The finger that stays must
    // carry on by its own movement of 30 up, whichever one was lifted, without the tag jumping to
    // it.
    up(fingers[lifted], lifted);
    const int kept = 1 - lifted;
    move(fingers[kept] + Vec2{0, 30}, kept);
    EXPECT_THAT(tag->getPosition(), isNear({300, 330})) << lifted;
    up(fingers[kept] + Vec2{0, 30}, kept);
    tag->removeFromParent();
  }
}

TEST_F(StickerTest, ATagShowsItsGhostOnlyWhileItIsHeld) {
  show(MoveScaleSprite::create(_picture), Vec2{300, 300})->setIsClipe(true);
  show(LayerColor::create(kSolidBlack))->setLocalZOrder(1);
  // A touch elsewhere must not bring out the ghost.
  tap({50, 50});
  EXPECT_THAT(pixelAt({300, 300}), looksLike(kSolidBlack));
  down({300, 300});
  EXPECT_THAT(pixelAt({300, 300}), looksLike({0, 60, 0, 255}));
  cancel();
  EXPECT_THAT(pixelAt({300, 300}), looksLike(kSolidBlack));
}

}  // namespace
}  // namespace velmaroth
