/*
 * Plays skeletons, armatures and particle systems from small files written by the tests, and
 * checks them by the pixels they draw, the points they claim as their body and the events they
 * report. The skeleton tests mostly share one model, placed at (300, 400), whose bones are known
 * well enough to work out each expected point by hand. Positions are in stage units with y
 * upwards, and a positive rotation turns clockwise. Much depends on whether a frame has been drawn
 * since the last change, so the order of changes, waits and questions matters.
 */
#include "engine/animation/Armature.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The page is 40 by 20. The flag takes its left half, and the green region stays 2 pixels inside
// the right half, so that filtering at its edges does not pick up the flag's colours.
constexpr const char* kAtlas = R"({"pages": [{"image": "page.png",
  "regions": {"flag": [0, 0, 20, 20], "green": [22, 2, 16, 16]}}]})";

// A flag, red above blue, stands 100 above the arm's joint. The mesh hangs on the root; the ribbon's far end is shared
// between the root and the arm.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [0, 50]}],
  "slots": [
    {"name": "flag", "bone": "arm", "attachment": {"region": "flag", "centre": [0, 100], "size": [40, 40]}},
    {"name": "mesh", "bone": "root", "attachment": {"region": "green", "vertices": [-100, 0, -40, 0, -100, 60],
      "uvs": [0, 1, 1, 1, 0, 0], "triangles": [0, 1, 2]}},
    {"name": "ribbon", "bone": "root", "attachment": {"region": "green", "uvs": [0, 1, 1, 1, 0, 0],
      "triangles": [0, 1, 2],
      "weights": [[["root", 0, -200, 1]], [["root", 60, -200, 1]], [["root", 0, -100, 0.5], ["arm", 0, -150, 0.5]]]}}],
  "animations": [
    {"name": "wave", "seconds": 1, "tracks": [{"target": "arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}]},
    {"name": "rest", "seconds": 0.5}]})";

class AnimationTest : public StageTest {
 protected:
  SkeletonAnimation* skeleton() {
    // Blocks are listed from the top row down, each 20 by 10 here, so the flag's region is red
    // above blue.
    writePicture("page.png", {40, 20}, {{kRed, kGreen}, {kBlue, kGreen}});
    return show(SkeletonAnimation::create(writeAsset("s.json", kSkeleton), writeAsset("s.atlas", kAtlas)),
                Vec2{300, 400});
  }
};

TEST_F(AnimationTest, ASkeletonDrawsAllThreeKindsOfAttachmentInItsPose) {
  SkeletonAnimation* model = skeleton();
  // The flag's centre is at 400 + 50 + 100 = 550 and its red half reaches up to 570. The mesh has
  // its corners at (200, 400), (260, 400) and (200, 460), so (250, 450) is within its bounds but
  // outside the triangle. The ribbon's shared corner is at (300, 300), where both of its bones put
  // it.
  EXPECT_THAT(pixelAt({300, 560}), looksLike(kRed));
  EXPECT_THAT(pixelAt({210, 410}), looksLike(kGreen));
  EXPECT_THAT(pixelAt({250, 450}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({305, 280}), looksLike(kGreen));

  model->addAnimation(0, "wave", Loop::No);
  wait(1);
  // A quarter turn about the joint at (300, 450) brings the flag's centre to (400, 450), with red
  // to the right. For the ribbon's shared corner the root still says (300, 300) and the arm now
  // says (150, 450); half of each makes (225, 375), which uncovers (305, 280) and covers (252,
  // 325).
  EXPECT_THAT(pixelAt({410, 450}), looksLike(kRed));
  EXPECT_THAT(pixelAt({390, 450}), looksLike(kBlue));
  EXPECT_THAT(pixelAt({305, 280}), looksLike(kSolidBlack));
  EXPECT_THAT(pixelAt({252, 325}), looksLike(kGreen));
}

TEST_F(AnimationTest, WhatTheGameSetsOnBonesAndSlotsStays) {
  SkeletonAnimation* model = skeleton();
  Slot& flag = *model->findSlot("flag");
  // "rest" has no tracks, so playing it must leave the shifted bone alone. The flag moves to (400,
  // 550), and the flip puts blue on top.
  flag.bone->pose.position.x += 100;
  flag.flippedY = true;
  model->addAnimation(0, "rest", Loop::Yes);
  wait(1);
  EXPECT_THAT(pixelAt({400, 560}), looksLike(kBlue));

  flag.alpha = 0;
  model->setPosition({310, 400});
  // A slot with no alpha draws nothing, yet its corners still follow the model: the centre is now
  // (410, 550), with 20 to each side.
  EXPECT_THAT(pixelAt({410, 560}), looksLike(kSolidBlack));
  EXPECT_THAT(flag.corners.topLeft, isNear({390, 570}));
  EXPECT_THAT(flag.corners.bottomRight, isNear({430, 530}));
}

TEST_F(AnimationTest, ASlotKnowsWhereItsPictureShowsAsItWasLastDrawnOrBroughtUpToDate) {
  // A picture whose left half is clear but for a glow beside its body, on a slot as large as the picture.
  constexpr Color4B kGlow{255, 255, 255, 230};
  writePicture("half.png", {64, 32}, {{Color4B{}, kGlow, kRed, kRed}});
  const std::string skeleton = writeAsset("half.json", R"({"bones": [{"name": "root"}], "slots": [
    {"name": "half", "bone": "root", "attachment": {"region": "half", "centre": [0, 0], "size": [64, 32]}}]})");
  const std::string atlas =
      writeAsset("half.atlas", R"({"pages": [{"image": "half.png", "regions": {"half": [0, 0, 64, 32]}}]})");
  SkeletonAnimation* model = show(SkeletonAnimation::create(skeleton, atlas), Vec2{300, 400});
  Slot& half = *model->findSlot("half");
  // The slot answers from the corners of the last draw, so one is needed first. The picture spans
  // 268 to 332 across in four columns of 16: clear, glow, red, red.
  frame();
  EXPECT_FALSE(half.showsBodyAt({276, 400})) << "the clear quarter";
  EXPECT_FALSE(half.showsBodyAt({292, 400})) << "the glow, nine tenths opaque, is not the thing";
  EXPECT_TRUE(half.showsBodyAt({320, 410}));
  EXPECT_FALSE(half.showsBodyAt({340, 400})) << "beside the picture";

  // Half a turn about (300, 400) reverses the columns: red from 268 to 300, then the glow up to
  // 316, then the clear part.
  half.bone->pose.rotation = 180;
  wait(0.1f);
  EXPECT_TRUE(half.showsBodyAt({280, 390}));
  EXPECT_FALSE(half.showsBodyAt({308, 400})) << "the glow";
  EXPECT_FALSE(half.showsBodyAt({320, 400}));

  // The bone has turned back, but the corners are still those of the half turn, under which (320,
  // 410) is in the clear part.
  half.bone->pose.rotation = 0;
  EXPECT_FALSE(half.showsBodyAt({320, 410})) << "as last drawn";
  model->updateCorners();
  EXPECT_TRUE(half.showsBodyAt({320, 410})) << "brought up to date before it is drawn";
}

TEST_F(AnimationTest, ASkeletonKnowsWhereTheBodiesOfItsShownRegionsAreNowInWorldSpace) {
  SkeletonAnimation* model = skeleton();
  frame();
  EXPECT_TRUE(model->showsBodyAt({300, 560}));
  EXPECT_FALSE(model->showsBodyAt({300, 600})) << "above the flag, in the skeleton's bounds";
  EXPECT_FALSE(model->showsBodyAt({210, 410})) << "a mesh is not known by its corners";

  // No frame is drawn before the next question, which the skeleton, unlike a single slot, answers
  // for its present place. The flag's centre is now 300 + 2 * 150 = 600 high, and its red half
  // reaches from there to 640.
  model->setPosition({400, 300});
  model->setScale(2);
  EXPECT_TRUE(model->showsBodyAt({400, 620})) << "moved and grown, before it is drawn";
  EXPECT_FALSE(model->showsBodyAt({300, 560}));
  EXPECT_THAT(pixelAt({400, 620}), looksLike(kRed));

  model->findSlot("flag")->alpha = 0;
  EXPECT_FALSE(model->showsBodyAt({400, 620})) << "a hidden slot";
}

TEST_F(AnimationTest, AQueuedAnimationFollowsWhenTheLoopBeforeItEnds) {
  SkeletonAnimation* model = skeleton();
  std::string heard;
  model->setStartListener([&](int) { heard += "start "; });
  model->setCompleteListener([&](int) { heard += "complete "; });
  model->setEndListener([&](int) { heard += "end "; });
  model->addAnimation(0, "rest", Loop::Yes);
  // The loop of 0.5 seconds has completed once and is 0.2 into its second round. The queued
  // animation has to wait for that round to end at 1.0, so at 0.9 "rest" is still the current one.
  wait(0.7f);
  model->addAnimation(0, "wave", Loop::No);
  wait(0.2f);
  EXPECT_EQ(model->getCurrentAnimation(0), "rest");
  wait(1.5f);
  // The second "complete" closes the round in which "wave" was queued. Only then does "rest" end
  // and "wave" start, which in turn completes and ends at 2.0.
  EXPECT_EQ(heard, "start complete complete end start complete end ");
}

TEST_F(AnimationTest, AnArmaturePlaysOnAfterItsFileIsUnregistered) {
  writePicture("red.png", {20, 20}, kRed);
  const std::string file = writeAsset("a.ExportJson", R"({"armatures": [{"name": "hint",
    "bones": [{"name": "arm", "position": [0, 50]}, {"name": "hand", "parent": "arm", "display": "red.png"}],
    "animations": [{"name": "1", "seconds": 1,
                    "tracks": [{"target": "arm", "property": "x", "keys": [[0, 0], [1, 80]]}]}]}]})");
  ArmatureDataManager::getInstance().addArmatureFile(file);
  Armature* hint = show(Armature::create("hint"), Vec2{100, 100});
  ArmatureDataManager::getInstance().removeArmatureFile(file);
  // Shows that the name is really gone, so what plays below lives on the armature's own hold on
  // its data.
  EXPECT_EQ(Armature::create("hint"), nullptr);

  std::vector<MovementEventType> heard;
  hint->setMovementCallback([&](Armature&, MovementEventType type, const std::string&) { heard.push_back(type); });
  hint->play("1");
  // The animation lasts one second and does not loop: the hand stays at its last key, 100 + 80
  // across, and completion is reported once.
  wait(2);
  EXPECT_THAT(pixelAt({180, 150}), looksLike(kRed));
  EXPECT_THAT(heard, ElementsAre(MovementEventType::Start, MovementEventType::Complete));
}

TEST_F(AnimationTest, AnArmatureFileNamesEachPictureThatItShowsOnce) {
  const std::string file = writeAsset("two.ExportJson", R"({"armatures": [
    {"name": "a", "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "display": "red.png"}]},
    {"name": "b", "bones": [{"name": "left", "display": "blue.png"}, {"name": "right", "display": "red.png"}]}]})");
  // The names come in the order of their first use, and "red.png" in the second armature adds
  // nothing.
  EXPECT_THAT(ArmatureDataManager::getPictures(file), ElementsAre("red.png", "blue.png"));
  EXPECT_EQ(Armature::create("a"), nullptr);  // reading it registers nothing
  // The first armature is well formed, but the second has a bone whose parent does not exist, and
  // that empties the answer for the whole file.
  const std::string broken = writeAsset("broken.ExportJson", R"({"armatures": [
    {"name": "a", "bones": [{"name": "hand", "display": "red.png"}]}, {"bones": [{"name": "b", "parent": "c"}]}]})");
  EXPECT_THAT(ArmatureDataManager::getPictures(broken), IsEmpty());
}

TEST_F(AnimationTest, ParticlesStayWhereTheyWereBornAndTheirSystemGoesWithTheLast) {
  writePicture("white.png", {4, 4}, kSolidWhite);
  // The burst ends the births early, and an end alpha of 1 keeps the particles from fading, so the
  // colour can be compared at any age. The white picture takes the green tint as it is.
  const std::string file = writeAsset("p.plist", R"(<plist><dict>
    <key>picture</key><string>white.png</string> <key>duration</key><real>0.1</real>
    <key>burst</key><integer>3</integer> <key>speed</key><real>100</real> <key>endAlpha</key><real>1</real>
    <key>colours</key><array><string>0,255,0</string></array></dict></plist>)");
  const WeakPtr<ParticleSystem> system = show(ParticleSystem::create(file), Vec2{100, 100});
  system->setAutoRemoveOnFinish(true);
  // At a speed of 100, half a second carries the particles 50 up, to (100, 150). Moving the system
  // afterwards must not take them along.
  wait(0.5f);
  system->setPosition({400, 400});
  EXPECT_THAT(pixelAt({100, 150}), looksLike(kGreen));
  // The reference is weak, so it empties once the system has removed itself after its last
  // particle.
  wait(0.6f);
  EXPECT_EQ(system.get(), nullptr);
}

}  // namespace
}  // namespace velmaroth
