/*
 * Checks the step that shows the card beside the dressed model and takes photos of them. Most
 * tests put the step on the stage alone through addStep() and read what it did from the events of
 * the stepped device: sounds, alerts, saved files and log lines. Two compare a step built from
 * prepared pictures with one built without them, pixel by pixel. A photo takes several frames, so
 * takePhoto() waits before its frame is looked at, and tests that need the time in between call
 * the step directly.
 */
#include <fstream>
#include <thread>

#include "Classes/GameData.h"
#include "Classes/scene/Letter/LetterScene.h"
#include "Classes/scene/Letter/LetterShow.h"
#include "engine/graphics/TextureCache.h"
#include "tests/Classes/GameTest.h"
#include "tests/support/FullDisk.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kShutter = "sound/ui/button_camera.mp3";
constexpr Vec2 kOnModel{180, 500};
constexpr Vec2 kOnCard{500, 390};

class LetterShowTest : public GameTest {
 protected:
  LetterShowTest() {
    GameData::getInstance()->setupDressDataMap();
    GameData::getInstance()->setRateUsTime(1);
  }

  // The fixture keeps only a weak pointer, so it does not prolong the step's life and turns null
  // once the step is gone.
  LetterShow& addStep() { return *(_step = show(LetterShow::create())); }
  // Relies on the order in the content layer: the card is child 0, the model child 1.
  SkeletonAnimation& model() { return dynamic_cast<SkeletonAnimation&>(*_step->getContentLayer()->getChildren()[1]); }
  Node& card() { return *_step->getContentLayer()->getChildren()[0]; }
  void takePhoto() {
    _step->takePhoto();
    wait(0.6f);
  }
  // The close button stands for the whole photo frame here.
  static bool isFrameOpen() { return view("btn_close").isShown(); }
  // Tries a real drag of 5 to the right, so a true result also leaves the model moved. An open
  // photo frame makes it false.
  bool canDragModel() {
    const Vec2 before = model().getPosition();
    drag(kOnModel, kOnModel + Vec2{5, 0}, 1);
    return model().getPosition() != before;
  }
  long countShutters() { return std::ranges::count(sounds(), kShutter); }
  std::filesystem::path album() { return device().getAlbumFolder("Velmaroth"); }

  WeakPtr<LetterShow> _step;
};

TEST_F(LetterShowTest, SheWearsWhatWasChosenAndNothingElse) {
  GameData& data = *GameData::getInstance();
  // A dress and a top are both chosen. The model wears the top with a bottom and no dress, while
  // the stored choice of dress stays 2.
  for (const char* category : {"dress", "top", "necklace", "h_eye"}) data.setDressDataByName(category, 2);
  data.setHairStyle(5);
  data.setHairHighLight(1);
  addStep();

  // A slot counts as worn when its alpha is above 0; one that is merely present does not.
  const auto shows = [this](const char* slot) { return model().findSlot(slot)->alpha > 0; };
  for (const char* slot : {"top", "bottom", "necklace", "h_eye", "hair_2", "tiaoran_1", "tiaoran_2", "brow"}) {
    EXPECT_TRUE(shows(slot)) << slot;
  }
  for (const char* slot : {"dress", "coat", "sock", "headwear", "make"}) EXPECT_FALSE(shows(slot)) << slot;
  EXPECT_EQ(data.getDressDataByName("dress"), 2);
  EXPECT_THAT(device().textsOf("screen"), ElementsAre("dorvi2.0_core_photo"));
  EXPECT_THAT(device().textsOf("missing"), IsEmpty());
}

TEST_F(LetterShowTest, AStepBuiltWhileItsPicturesArePreparedMakesNoneAndLooksAsOneBuiltWithout) {
  struct Look {
    // Each look below sets either pure or mix and leaves the other at 0, so both ways of colouring
    // hair are covered.
    int style, pure, mix, highlight;
    std::vector<std::pair<const char*, int>> items;
    const char* itemPicture;  ///< of one of the items
  };
  // One after the other, as in two rounds: the second must not be shown with what was prepared for the first.
  const std::vector<Look> looks{{5, 3, 0, 2, {{"top", 3}, {"shoe", 3}, {"earring", 4}}, "content/dress/top/3.png"},
                                {6, 0, 2, 1, {{"dress", 4}, {"coat", 3}}, "content/dress/coat/3.png"}};
  const auto buildAndShoot = [this] {
    addStep();
    frame();
    // This log line is taken as the sign that a colour was made. It has to be read before the
    // events are forgotten below, which also gives the next build a clean start.
    const bool coloured = hasLogged("lLen");
    RefPtr<Image> shot = Director::getInstance().takeScreenshot();
    _step->removeFromParent();
    device().forgetEvents();
    return std::pair{coloured, shot};
  };
  GameData& data = *GameData::getInstance();
  for (const Look& look : looks) {
    data.setupDressDataMap();
    for (const auto& [category, item] : look.items) data.setDressDataByName(category, item);
    data.setHairStyle(look.style);
    data.setHairPureColor(look.pure);
    data.setHairMixColor(look.mix);
    data.setHairHighLight(look.highlight);
    // The item's picture must be new to the cache, or finding it after the preparation would prove
    // nothing.
    ASSERT_EQ(TextureCache::getInstance().getTextureForKey(look.itemPicture), nullptr) << "loaded before";

    auto preparation = LetterShow::preparePictures();
    // The limit of 600 frames turns a preparation that never ends into a failed assertion instead
    // of a hang.
    for (int frames = 0; frames < 600 && !preparation->isReady(); ++frames) frame();
    ASSERT_TRUE(preparation->isReady());
    EXPECT_NE(TextureCache::getInstance().getTextureForKey(look.itemPicture), nullptr);
    // Drops what the preparation itself logged, so that only the building of the step is judged.
    device().forgetEvents();
    const auto [colouredWhenPrepared, prepared] = buildAndShoot();
    // Lets go of the prepared pictures first, so that the second build has to make its own.
    preparation.reset();
    const auto [coloured, unprepared] = buildAndShoot();

    EXPECT_FALSE(colouredWhenPrepared) << "a colour was made while the step was built";
    // The build without preparation does log it, which shows that the expectation before this one
    // is able to fail.
    EXPECT_TRUE(coloured);
    EXPECT_TRUE(std::ranges::equal(prepared->getPixels(), unprepared->getPixels())) << look.style;
  }
}

// Removed takes the file away; Cut leaves it in place but broken. They differ in how often the
// picture is reported.
enum class Harm { Removed, Cut };

struct BadPicture {
  // Becomes part of the test's name, so it has to be unique and free of spaces and punctuation.
  const char* name;
  int style, pure, highlight;
  const char* path;  ///< one that the look dyes, or that the step shows as it is
  Harm harm;
};

class LetterShowWithABadPictureTest : public LetterShowTest, public testing::WithParamInterface<BadPicture> {};

TEST_P(LetterShowWithABadPictureTest, ItIsReportedOnceOnTheMainThreadAndThePreparedStepLooksAsOneBuiltWithout) {
  const BadPicture& look = GetParam();
  // The first list given to lose() names files to remove, the second one files to damage.
  if (look.harm == Harm::Removed) lose({look.path});
  if (look.harm == Harm::Cut) lose({}, {look.path});
  GameData& data = *GameData::getInstance();
  data.setHairStyle(look.style);
  data.setHairPureColor(look.pure);
  data.setHairHighLight(look.highlight);
  const auto buildAndShoot = [this] {
    addStep();
    frame();
    RefPtr<Image> shot = Director::getInstance().takeScreenshot();
    _step->removeFromParent();
    return shot;
  };
  // Returns the missing pictures reported since the events were last forgotten, then forgets them,
  // so each call covers only its own stretch.
  const auto reports = [this] {
    std::vector<SteppedDevice::Event> missing;
    std::ranges::copy_if(device().getEvents(), std::back_inserter(missing),
                         [](const SteppedDevice::Event& event) { return event.kind == "missing"; });
    device().forgetEvents();
    return missing;
  };
  const auto isOnMainThread = testing::Field(&SteppedDevice::Event::onMainThread, true);
  const auto isTheBadPicture = testing::Field(&SteppedDevice::Event::text, look.path);

  device().forgetEvents();
  auto preparation = LetterShow::preparePictures();
  for (int frames = 0; frames < 600 && !preparation->isReady(); ++frames) frame();
  ASSERT_TRUE(preparation->isReady());
  const RefPtr<Image> prepared = buildAndShoot();
  // One report for the preparation and the build together: the step must not repeat what the
  // preparation has already told. It also has to arrive on the main thread, wherever the picture
  // was read.
  EXPECT_THAT(reports(), ElementsAre(testing::AllOf(isTheBadPicture, isOnMainThread)));

  preparation.reset();
  const RefPtr<Image> unprepared = buildAndShoot();
  // A missing file is told each time it is needed; a broken one has been told for the run.
  EXPECT_THAT(reports(), testing::AllOf(testing::Each(isTheBadPicture), SizeIs(look.harm == Harm::Removed ? 1 : 0)));
  EXPECT_TRUE(std::ranges::equal(prepared->getPixels(), unprepared->getPixels()));
}

// The number in a highlight's path is that of the hair style, not of the highlight: style 3 with
// highlight 4 needs highlight/3.png. A new row has to name a picture that its own look uses, or
// nothing would be reported.
INSTANTIATE_TEST_SUITE_P(
    Looks, LetterShowWithABadPictureTest,
    testing::Values(BadPicture{"NoStyleInAPureColour", 6, 2, 0, "content/hairspa/style/6.png", Harm::Removed},
                    BadPicture{"NoBackPieceInAPureColour", 7, 1, 0, "content/hairspa/style/7_1.png", Harm::Removed},
                    BadPicture{"NoHighlight", 3, 0, 4, "content/hairspa/highlight/3.png", Harm::Removed},
                    BadPicture{"ACutHighlight", 5, 0, 1, "content/hairspa/highlight/5.png", Harm::Cut},
                    BadPicture{"ACutCard", 2, 3, 0, "content/card/rate.png", Harm::Cut}),
    [](const auto& info) { return info.param.name; });

TEST_F(LetterShowTest, ADragMovesTheModelOrTheCardButNeverBoth) {
  addStep();
  drag({600, 800}, {500, 700}, 2);
  // The middle of the area where the two boxes overlap, at which a touch could take hold of
  // either.
  const Vec2 onBoth = model().getWorldBox().intersection(card().getWorldBox()).centre();
  drag(onBoth, onBoth + Vec2{-30, 10}, 2);
  drag(kOnCard, kOnCard + Vec2{0, 200}, 2);
  EXPECT_THAT(model().getPosition(), isNear({150, 420}));
  EXPECT_THAT(card().getPosition(), isNear({380, 590}));
}

TEST_F(LetterShowTest, TheFrameShowsTheNewestPhotoUprightAndBlocksTheStepUntilItIsClosed) {
  addStep();
  takePhoto();
  EXPECT_FALSE(canDragModel());
  tap(view("btn_close"));
  EXPECT_TRUE(canDragModel());

  LayerColor* mark = LayerColor::create(kGreen);
  mark->setContentSize({320, 480});
  // The highest order puts the green on top of model and card, so that it is sure to be in the
  // second photo.
  _step->addToContentLayer(mark, std::numeric_limits<int>::max());
  takePhoto();
  const Node& area = view("Image_2");
  // The second photo replaces the first instead of being laid over it.
  EXPECT_THAT(area.getChildren(), SizeIs(1));
  // The green reaches up to height 480, so an upright photo is green at 460 and not at 500, on
  // either side of that edge.
  EXPECT_THAT(pixelAt(area.convertToWorldSpace({300, 460})), looksLike(kGreen));
  EXPECT_THAT(pixelAt(area.convertToWorldSpace({300, 500})), testing::Not(looksLike(kGreen, 40)));
}

TEST_F(LetterShowTest, ARefusedPermissionMakesNoSoundAndNoPhoto) {
  device().grantsPermission = false;
  addStep();
  takePhoto();
  EXPECT_FALSE(isFrameOpen());
  EXPECT_EQ(countShutters(), 0);
}

TEST_F(LetterShowTest, AnAnswerFromAnotherThreadIsTakenOnTheMainOneAndOnlyWhileTheStepLives) {
  // Keeps the answer instead of giving it, so the test decides when it comes and from which
  // thread.
  struct SlowDevice final : Device {
    void requestPermission(int /*mask*/, std::function<void(bool)> answer) override { pending = std::move(answer); }
    std::function<void(bool)> pending;
  } slow;
  const auto ask = [&] {
    // Installed for this one call only; the stepped device returns right after it, as the events
    // are read from there.
    Device::install(&slow);
    _step->takePhoto();
    Device::install(&device());
  };

  addStep();
  ask();
  // When join() returns the answer has been given, but no frame has run since, so it must still be
  // waiting for the main thread.
  std::thread(slow.pending, true).join();
  EXPECT_FALSE(hasLogged("screen shot granted"));
  wait(0.6f);
  EXPECT_TRUE(isFrameOpen());

  ask();
  _step->removeFromParent();
  // Also shows that the pending answer does not own the step. Given after this, it has to find the
  // step gone and do nothing.
  ASSERT_FALSE(_step);
  device().forgetEvents();
  std::thread(slow.pending, true).join();
  wait(0.6f);
  EXPECT_FALSE(hasLogged("screen shot granted"));
}

TEST_F(LetterShowTest, ASecondPressDuringACaptureOnlyClicks) {
  addStep().takePhoto();
  wait(0.1f);
  // One press accounts for three plays by now. The second adds a single one, so it started no
  // capture of its own.
  EXPECT_EQ(countShutters(), 3);
  takePhoto();
  EXPECT_EQ(countShutters(), 4);
}

TEST_F(LetterShowTest, ClosingTheFrameWhileItOpensLeavesNoBlocker) {
  addStep().takePhoto();
  // The frame is already shown but still opening. The wait after closing it outlasts the opening,
  // so a blocker put up at its end would be noticed.
  wait(0.4f);
  ASSERT_TRUE(isFrameOpen());
  tap(view("btn_close"));
  wait(1);
  EXPECT_FALSE(isFrameOpen());
  EXPECT_TRUE(canDragModel());
}

TEST_F(LetterShowTest, AStepThatGoesDuringACaptureDoesNotKeepTheNextFromTakingPhotos) {
  addStep().takePhoto();
  wait(0.1f);
  // Replacing the scene takes the step away with its capture unfinished. The next step must not
  // find that capture still under way and refuse its own.
  run(Scene::create());
  addStep();
  takePhoto();
  EXPECT_TRUE(isFrameOpen());
}

TEST_F(LetterShowTest, TwoSavesInOneSecondMakeTwoFiles) {
  addStep();
  takePhoto();
  tap(view("btn_downlod"));
  tap(view("btn_downlod"));
  // Secures the premise: both saves fall within the device's first second, so file names made from
  // whole seconds alone would clash.
  ASSERT_LT(device().getSeconds(), 1);
  EXPECT_THAT(device().textsOf("alert"), ElementsAre("Save Successfully!", "Save Successfully!"));
  const auto files = device().textsOf("album");
  ASSERT_THAT(files, SizeIs(2));
  EXPECT_NE(files[0], files[1]);
  for (const std::string& file : files) EXPECT_TRUE(Image::load(file)) << file;
}

TEST_F(LetterShowTest, AnUnwritableAlbumOrAFullDiskFailsTheSaveAndLeavesNoFile) {
  addStep();
  takePhoto();
  std::filesystem::create_directories(album().parent_path());
  // A plain file under the folder's name keeps the folder from being made. The stream is a
  // temporary and closes at the end of the statement, so the file exists before the tap.
  std::ofstream(album()) << "a file in the folder's place";
  tap(view("btn_downlod"));
  std::filesystem::remove(album());
  {
    // The disk is full only until this block ends, so the last save can succeed again.
    const FullDisk full;
    tap(view("btn_downlod"));
  }
  // is_empty() throws if the folder does not exist, so this also shows that the failed save had
  // made it and left no partial file behind.
  EXPECT_TRUE(std::filesystem::is_empty(album()));

  tap(view("btn_downlod"));
  EXPECT_THAT(device().textsOf("alert"), ElementsAre("Save Failed!", "Save Failed!", "Save Successfully!"));
  EXPECT_THAT(device().textsOf("album"), SizeIs(1));
}

TEST_F(LetterShowTest, TheBackKeyClosesTheFrameAndOnlyTheNextPressAsksToLeave) {
  open<LetterScene>();
  // Three presses lead from the card's front over its back and the mailbox to this step; the
  // camera button stays hidden until then.
  for (int step = 0; step < 3; ++step) {
    wait(1);
    EXPECT_FALSE(view("btn_camera").isShown());
    tap(view("BottomNext"));
  }
  wait(1);
  tap(view("btn_camera"));
  wait(1);
  ASSERT_TRUE(isFrameOpen());

  // The open frame uses up the first press, so no dialog appears; the second one reaches the
  // scene.
  back();
  EXPECT_FALSE(isFrameOpen());
  EXPECT_EQ(dialog(), "");
  back();
  EXPECT_EQ(dialog(), "title1");
  answer("btn_no");
  wait(0.5f);
  EXPECT_EQ(dialog(), "");
}

}  // namespace
}  // namespace velmaroth
