/*
 * Checks placing, sound, table, album and text helpers against the effects they leave on nodes and
 * on the test device. The device records events as texts by kind, such as "music", "log" or
 * "album", and forgetEvents() starts a fresh record.
 */
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/services/CSVParse.h"
#include "framework/services/FrameWorkHelper.h"
#include "framework/services/KPXInternalLibManager.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServiceTest : public StageTest {
 protected:
  // The width sets the scale, 320 / 640 = 0.5, so the visible height is 600 / 0.5 = 1200. That is
  // 240 more than the design, and a centred frame moves up by 120.
  ServiceTest() : StageTest({320, 600}) { CMVisibleRect::setupVisibleRect(640, 960); }
};

TEST_F(ServiceTest, NodesArePlacedByTheCentredFrameOrByTheirGapToABorder) {
  EXPECT_EQ(CMVisibleRect::getVisibleSize(), (Size{640, 1200}));
  Node* node = Node::create();
  node->setContentSize({100, 40});
  node->setAnchorPoint({1, 0.5f});

  CMVisibleRect::setPosition(node, {320, 480});
  EXPECT_THAT(node->getPosition(), isNear({320, 600}));
  CMVisibleRect::setPosition(node, {10, 20}, Border::Left, Border::Bottom);
  // Gaps run to the node's edge, so the anchor counts: 10 + 100 and 20 + 20. From the top it is
  // 1200 - 250 - 20 = 930.
  EXPECT_THAT(node->getPosition(), isNear({110, 40}));
  CMVisibleRect::setPosition(node, {10, 250}, Border::Right, Border::Top);
  EXPECT_THAT(node->getPosition(), isNear({630, 930}));
  CMVisibleRect::setPositionAdapted(node, {30, 900}, Border::Left, Border::Top);
  // The adapted form keeps the position's own distance to the border, 960 - 900 = 60, without
  // regard to size or anchor.
  EXPECT_THAT(node->getPosition(), isNear({30, 1140}));
}

TEST_F(ServiceTest, TheSoundSwitchSilencesEverythingAndBringsBackTheCurrentMusic) {
  for (const char* name : {"one", "two", "rub"}) writeAsset(name, "sound");
  CMAudioUtil::playBackGroundMusic("one");
  CMAudioUtil::playEffectWithStop("rub", Loop::Yes, 1123);
  // The same number again stops the loop already running, so one is left and not two.
  CMAudioUtil::playEffectWithStop("rub", Loop::Yes, 1123);
  EXPECT_THAT(device().getRunningLoops(), ElementsAre("rub"));

  CMAudioUtil::switchAllAudio();
  // Remembered but not started while sound is off; switching it on plays "two" and not the paused
  // "one".
  CMAudioUtil::playBackGroundMusic("two");
  EXPECT_EQ(CMAudioUtil::playEffect("rub", Loop::Yes), kNoSound);
  EXPECT_THAT(device().getRunningLoops(), IsEmpty());
  EXPECT_TRUE(device().isMusicPaused());
  EXPECT_THAT(device().textsOf("music"), ElementsAre("one"));

  CMAudioUtil::switchAllAudio();
  EXPECT_FALSE(device().isMusicPaused());
  EXPECT_THAT(device().textsOf("music"), ElementsAre("one", "two"));
}

TEST_F(ServiceTest, TablesKeepQuotedCommasAndRefuseBrokenRows) {
  const auto rows = CSVParse::load(writeAsset("good.csv", "a,b\r\n\"{1,2}\",\"say \"\"hi\"\"\"\r\n\n,\n"));
  ASSERT_TRUE(rows);
  // The blank line gives no row, whereas a lone comma gives a row of two empty fields.
  EXPECT_THAT(*rows, ElementsAre(ElementsAre("a", "b"), ElementsAre("{1,2}", "say \"hi\""), ElementsAre("", "")));
  // An empty file, a row that is too short and a quote that is never closed.
  for (const char* broken : {"", "a,b\n1", "a,b\n1,\"2"}) {
    device().forgetEvents();
    EXPECT_FALSE(CSVParse::load(writeAsset("broken.csv", broken))) << broken;
    EXPECT_EQ(device().textsOf("log").size(), 1);
  }
}

// A parent copies photos to a stick to print them, and such sticks are FAT or exFAT.
TEST_F(ServiceTest, PhotosAreNamedForAnyDiskAndByNameInTheOrderTheyWereTaken) {
  // Fixes the time zone, so the names don't depend on the machine.
  setenv("TZ", "UTC", 1);
  tzset();
  const Image photo(2, 2, std::vector(4, kRed));
  // From 22:13:20 on a day of November, past a minute, an hour and midnight.
  for (const int seconds : {0, 9, 10, 59, 60, 600, 2800, 6399, 6400, 6401}) {
    while (device().getSeconds() < seconds) device().step();
    KPXInternalLibManager::saveToAlbum(&photo, {}, "Velmaroth");
  }

  const std::vector<std::string> files = device().textsOf("album");
  std::vector<std::string> names;
  names.reserve(files.size());
  for (const std::string& file : files) names.push_back(std::filesystem::path(file).filename());
  // 2800 seconds later it is 23:00:00, and 6400 seconds later midnight, so the last photo falls on
  // the next day.
  EXPECT_EQ(names.front(), "2023-11-14 22.13.20.jpg");
  EXPECT_EQ(names.back(), "2023-11-15 00.00.01.jpg");
  for (const std::string& name : names) {
    EXPECT_EQ(name.find_first_of("\"*/:<>?\\|"), std::string::npos) << name;
    // Read as unsigned, because a signed char above 127 would be negative and pass for a control
    // character.
    EXPECT_TRUE(std::ranges::none_of(name, [](unsigned char letter) { return letter < ' '; })) << name;
  }
  // The names stand in the order of saving, so this holds if sorting by text is sorting by time.
  EXPECT_TRUE(std::ranges::is_sorted(names)) << testing::PrintToString(names);
  EXPECT_THAT(names, testing::SizeIs(10));
}

TEST(FrameWorkHelperTest, OnlyABracedListIsSplit) {
  std::vector<std::string> list;
  EXPECT_TRUE(FrameWorkHelper::splitWithForm("x{mouth,brow}y", list));
  for (const char* other : {"mouth", "{}", "}a{", "{a{b}", "{a"}) {
    EXPECT_FALSE(FrameWorkHelper::splitWithForm(other, list)) << other;
  }
  // The refused texts above have left the list of the first call as it was.
  EXPECT_THAT(list, ElementsAre("mouth", "brow"));
}

}  // namespace
}  // namespace velmaroth
