#include <map>

#include "tests/journeys/JourneyTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kHome = "dorvi2.0_cover";
constexpr const char* kStory = "dorvi2.0_noncore_story";
constexpr const char* kMap = "dorvi2.0_map";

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

  EXPECT_THAT(textsOf("screen"), ElementsAre(kHome, kStory, kMap, kHome));
  EXPECT_THAT(textsOf("dialog"), ElementsAre("title2", "title", "title"));
  EXPECT_THAT(textsOf("music"), ElementsAre("sound/bgmsound/Friends.mp3"));
  EXPECT_EQ(textsOf("ad").size(), 1);
  EXPECT_EQ(textsOf("quit").size(), 1);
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
  for (const auto& [sign, screen] : std::map<std::string, std::string>{
           {"1", "hair"}, {"2", "dress"}, {"3", "makeup"}, {"4", "knit"}, {"5", "letter"}}) {
    play("tap @" + sign);
    reach("screen");
    EXPECT_THAT(textsOf("screen").back(), testing::HasSubstr(screen));
    if (sign == "3") answer("btn_no");  // the third entry asks for a rating
    play("wait 5\nback");
    answer("btn_yes");
    reach(kMap);
  }
  EXPECT_THAT(textsOf("dialog"), ElementsAre("title1", "title1", "rate", "title1", "title1", "title1"));
}

TEST_F(OpeningJourneyTest, AnAdThatFailsCostsNoTime) {
  EXPECT_THAT(loadingSecondsWith(SteppedDevice::Ads::Fail), isBetween(1, 2.3));
}

TEST_F(OpeningJourneyTest, AnAdThatNeverAnswersIsGivenUp) {
  EXPECT_THAT(loadingSecondsWith(SteppedDevice::Ads::Silent), isBetween(4, 5.3));
}

TEST_F(OpeningJourneyTest, AnAdThatOpensIsWaitedFor) {
  EXPECT_THAT(loadingSecondsWith(SteppedDevice::Ads::Open), isBetween(9, 9.3));
}

}  // namespace

}  // namespace velmaroth
