/*
 * Plays the way from the home screen through the first story to the map and back out, and checks
 * it by the events that the device records. The fixture's helpers build on each other: skipToMap
 * needs unlockDiary, which starts from a home screen that has faded in. Times are read from the
 * stepped device's clock, so the limits count played seconds. The last suite steps through the
 * diary's opening frame by frame and collects the parts that come to lie under a button.
 */
#include <map>
#include <set>

#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kHome = "dorvi2.0_cover";
constexpr const char* kStory = "dorvi2.0_noncore_story";
constexpr const char* kMap = "dorvi2.0_map";
/// The book itself, which the buttons must leave in view; what flies out of it may pass behind them.
constexpr std::array kDiaryParts{"pages", "bookmark", "lining", "cover"};
constexpr std::array kHomeButtons{"rate", "more_games", "privacy"};
// The opening has to last longer than this, or a diary that vanished at once would pass with
// nothing noted.
constexpr float kOpeningSeconds = 1.7f;
// Ends the frame loop even if the home screen is never left.
constexpr int kMostFrames = 600;

class OpeningJourneyTest : public JourneyTest {
 protected:
  /// Runs until that screen has faded in.
  void reach(const std::string& screen) { play("until " + screen + "\nwait 1.1"); }
  void unlockDiary() {
    reach(kHome);
    play("drag slot:yaoshi slot:yaoshi1 20");
    reach(kStory);
  }
  void skipToMap() {
    unlockDiary();
    play("tap @skip");
    reach(kMap);
  }
  void answer(const std::string& button) { play("wait 0.3\ntap @" + button); }
  /// The seconds from a yes to the bar's home button, which brings an ad, until the home screen enters.
  double loadingSecondsWith(SteppedDevice::Ads ads) {
    launch({.ads = ads});
    skipToMap();
    play("tap @btn_home");
    answer("btn_yes");
    // The clock starts after the yes, so the wait inside answer is not counted.
    const double start = device().getSeconds();
    play(std::string("until ") + kHome);
    return device().getSeconds() - start;
  }
};

testing::Matcher<double> isBetween(double least, double most) {
  return testing::AllOf(testing::Ge(least), testing::Le(most));
}

TEST_F(OpeningJourneyTest, APatientPlayerHearsTheStoryOutAndLaterLeavesByTheBackKey) {
  unlockDiary();
  reach(kMap);
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());
  play("back");
  answer("btn_yes");
  reach(kHome);
  play("back");
  answer("btn_no");
  EXPECT_THAT(textsOf("quit"), IsEmpty());
  play("back");
  answer("btn_yes");

  // The events cover the whole run: the home screen is entered twice, yet its music starts once,
  // and only the second yes quits.
  EXPECT_THAT(textsOf("screen"), ElementsAre(kHome, kStory, kMap, kHome));
  EXPECT_THAT(textsOf("dialog"), ElementsAre("title2", "title", "title"));
  EXPECT_THAT(textsOf("music"), ElementsAre("sound/bgmsound/Friends.mp3"));
  EXPECT_EQ(textsOf("ad").size(), 1);
  EXPECT_EQ(textsOf("quit").size(), 1);
}

TEST_F(OpeningJourneyTest, TheQuitQuestionOverTheFirstStoryAnswersAtOnceWhileItsSkipIsStillToCome) {
  reach(kHome);
  play(std::string("drag slot:yaoshi slot:yaoshi1 20\nuntil screen ") + kStory);
  const double start = device().getSeconds();
  play("wait 1.5\nback\nwait 0.3\ntap 320,100");
  EXPECT_NE(PopDialog::getOpenDialog(), nullptr);
  play("tap @btn_no");
  EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
  // The scripted waits alone take 1.8 s, which leaves 0.7 s for the key, the taps and the dialog's
  // closing.
  EXPECT_LT(device().getSeconds() - start, 2.5);

  const Vec2 skip = scene().findByName("skip")->getWorldBox().centre();
  // Raw presses, one where the skip button will appear and one beside the dialog's old place;
  // neither may stop the story.
  for (const Vec2 point : {skip, playtest::fromDesign({320, 100})}) {
    player().down(point);
    player().up();
  }
  EXPECT_THAT(textsOf("stop"), IsEmpty());
  play("back\ntap @btn_yes");
  EXPECT_LT(device().getSeconds() - start, 5);
  EXPECT_EQ(textsOf("quit").size(), 1);
  EXPECT_THAT(textsOf("dialog"), ElementsAre("title", "title"));
  EXPECT_THAT(textsOf("screen"), ElementsAre(kHome, kStory));
}

TEST_F(OpeningJourneyTest, TheCornerButtonsOfATallHomeScreenAllAnswer) {
  launch({.pixels = {720, 1600}});
  reach(kHome);
  play("tap @privacy\ntap @more_games\ntap @rate");
  answer("btn_yes");
  EXPECT_THAT(textsOf("url"), ElementsAre(testing::EndsWith("/privacy.html")));
  EXPECT_EQ(textsOf("more").size(), 1);
  EXPECT_EQ(textsOf("rate").size(), 1);
}

TEST_F(OpeningJourneyTest, APlayerWhoSkipsFindsEachActivityBehindItsSign) {
  launch({.pixels = {768, 1024}});
  skipToMap();
  EXPECT_LT(device().getSeconds(), 20);
  // The map is sorted by key, so the signs are visited from 1 to 5 and the makeup is the third
  // entry.
  for (const auto& [sign, screen] : std::map<std::string, std::string>{
           {"1", "hair"}, {"2", "dress"}, {"3", "makeup"}, {"4", "knit"}, {"5", "letter"}}) {
    play("tap @" + sign);
    // Waits for whichever screen comes next, so a wrong one fails the check below by its name.
    reach("screen");
    EXPECT_THAT(textsOf("screen").back(), testing::HasSubstr(screen));
    if (sign == "3") answer("btn_no");  // the third entry asks for a rating
    play("wait 5\nback");
    answer("btn_yes");
    reach(kMap);
  }
  // One title1 for each of the five returns, with the rating question before the third.
  EXPECT_THAT(textsOf("dialog"), ElementsAre("title1", "title1", "rate", "title1", "title1", "title1"));
}

TEST_F(OpeningJourneyTest, AnAdThatFailsCostsNoTime) {
  EXPECT_THAT(loadingSecondsWith(SteppedDevice::Ads::Fail), isBetween(1, 2.3));
}

TEST_F(OpeningJourneyTest, AnAdThatNeverAnswersIsGivenUp) {
  // Three seconds more than for an ad that fails, which is how long the game waits for an answer.
  EXPECT_THAT(loadingSecondsWith(SteppedDevice::Ads::Silent), isBetween(4, 5.3));
}

TEST_F(OpeningJourneyTest, AnAdThatOpensIsWaitedFor) {
  EXPECT_THAT(loadingSecondsWith(SteppedDevice::Ads::Open), isBetween(9, 9.3));
}

class DiaryOpeningTest : public OpeningJourneyTest, public testing::WithParamInterface<Size> {
 protected:
  // Built from the attachment's current vertices, so the box follows the animation. The slot needs
  // an attachment, which noteCoveredParts checks first.
  static Rect boxOf(const SkeletonAnimation& skeleton, const Slot& slot) {
    std::vector<Vec2> points(slot.attachment->getVertexCount());
    slot.attachment->computeWorldVertices(points);
    return skeleton.getNodeToWorldTransform().boxOf(Rect::around(points));
  }

  /// Notes each part of the shown diary that lies under a shown button at this frame.
  void noteCoveredParts(SkeletonAnimation& diary) {
    for (const char* part : kDiaryParts) {
      const Slot* slot = diary.findSlot(part);
      if (!slot->attachment || slot->alpha <= 0) continue;
      const Rect box = boxOf(diary, *slot);
      if (box.size.width <= 0 || box.size.height <= 0) continue;  // edge on, as a cover that turns
      for (const char* name : kHomeButtons) {
        const Node* button = find(name);
        if (button && button->getWorldBox().intersects(box)) _covered.insert(format("%s under %s", part, name));
      }
    }
  }

  // A set, as the same overlap would be found again in frame after frame.
  std::set<std::string> _covered;
};

TEST_P(DiaryOpeningTest, OpensClearOfTheButtonsUntilTheScreenIsLeft) {
  launch({.pixels = GetParam()});
  reach(kHome);
  // noteCoveredParts uses the slots it finds without a null check, so every name has to be known
  // here.
  for (const char* part : kDiaryParts) ASSERT_NE(find<SkeletonAnimation>("home")->findSlot(part), nullptr) << part;
  play("drag slot:yaoshi slot:yaoshi1 12");
  // Frame by frame, until the home screen takes no more touches as it fades into the story.
  int frames = 0;
  for (; frames < kMostFrames; ++frames) {
    // Looked up anew for each frame, because stepping on may take the home screen away; null is
    // the normal end of the loop.
    auto* diary = find<SkeletonAnimation>("home");
    if (!diary) break;
    noteCoveredParts(*diary);
    player().frame();
  }
  // At 60 frames a second this would ask for more than 102.
  EXPECT_GT(frames, kOpeningSeconds * SteppedDevice::kFramesPerSecond);
  EXPECT_THAT(_covered, IsEmpty());
}

// Printed without decimals, as in 720x1600, because a test name may not contain a point.
INSTANTIATE_TEST_SUITE_P(On, DiaryOpeningTest, testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return format("%.0fx%.0f", info.param.width, info.param.height); });

}  // namespace

}  // namespace velmaroth
