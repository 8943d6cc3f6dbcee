/*
 * Checks date arithmetic, random draws and string splitting at their limits. The calendar cases
 * turn timestamps into dates and text and compare them with known values. The random cases draw
 * many times and look at the set of values that came up, which shows both missing ends and strays.
 * Reversed, oversized and empty arguments must give a defined result.
 */
#include <climits>
#include <set>

#include "Classes/component/helper/CommonHelper.h"
#include "tests/support/StageTest.h"

namespace velmaroth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

constexpr const char* kStamp = "%04d-%02d-%02d %02d:%02d:%02d";

// Collects the distinct results of 2000 draws. With the twenty values at most that the exact
// checks expect, missing one by bad luck is practically impossible.
template <class Draw>
auto valuesOf(Draw draw) {
  std::set<decltype(draw())> values;
  for (int i = 0; i < 2000; ++i) values.insert(draw());
  return values;
}

using CalendarTest = StageTest;
using ChanceTest = StageTest;

TEST_F(CalendarTest, TimestampsBecomeDatesAcrossLeapDaysZonesAnd2038) {
  // The cases sit on edges: 2000 has a leap day and 2100 has none, 2147483648 is one more than a
  // signed 32-bit number holds, and zone -1 takes second 0 back into 1969. For 1735689599, one
  // second before 2025 in UTC, eight hours more give 07:59:59 on New Year's Day.
  const std::tuple<std::int64_t, int, const char*> cases[] = {
      {0, 8, "1970-01-01 08:00:00"},          {0, -1, "1969-12-31 23:00:00"},
      {951782400, 0, "2000-02-29 00:00:00"},  {951868800, 0, "2000-03-01 00:00:00"},
      {1735689599, 8, "2025-01-01 07:59:59"}, {2147483648, 0, "2038-01-19 03:14:08"},
      {4107542400, 0, "2100-03-01 00:00:00"},
  };
  for (const auto& [seconds, zone, text] : cases) {
    // The extra 999 ms must not round the second up, but must survive in the milliseconds field.
    const Calendar::kDate date = Calendar::convertToDate(seconds * 1000 + 999, zone);
    EXPECT_EQ(Calendar::convertToDateFormat(date, kStamp), text);
    EXPECT_EQ(date.milliseconds, seconds * 1000 + 999);
  }
  EXPECT_EQ(Calendar::absDay({1, 1, 1}), 0);
  // 2016 is a leap year: 31 + 29 = 60 days.
  EXPECT_EQ(Calendar::absDay({2016, 3, 1}) - Calendar::absDay({2016, 1, 1}), 60);
  EXPECT_EQ(Calendar::absDay({1970, 1, 1}), 719162);
}

TEST_F(CalendarTest, NoPatternOverrunsAnything) {
  const Calendar::kDate date{2024, 5, 6};
  EXPECT_EQ(Calendar::convertToDateFormat(date, "%300d").size(), 300U);
  // The pattern asks for more numbers than the six that kStamp uses, and %n would make printf
  // write through a pointer, so the result is empty.
  EXPECT_EQ(Calendar::convertToDateFormat(date, "%d%d%d%d%d%d%d%n"), "");
}

TEST_F(CalendarTest, NowIsTheDevicesClockEightHoursAhead) {
  const std::int64_t start = Calendar::currentTimeMillis();
  wait(2);
  EXPECT_NEAR(Calendar::currentTimeMillis() - start, 2000, 1);
  EXPECT_EQ(Calendar::currentTimeMillisString(), HelperBase::atos(Calendar::currentTimeMillis()));
  // The text is eight hours ahead of the millisecond clock, so the shift is added by hand and the
  // zone left at 0.
  const Calendar::kDate later = Calendar::convertToDate(Calendar::currentTimeMillis() + 8 * 3600000, 0);
  EXPECT_EQ(Calendar::getCurrentTimeFormat(kStamp), Calendar::convertToDateFormat(later, kStamp));
}

TEST_F(ChanceTest, RangesReachBothEndsAndNothingElse) {
  EXPECT_THAT(valuesOf([] { return CommonHelper::randomI(-1, 2); }), ElementsAre(-1, 0, 1, 2));
  // Scaling and rounding turn the floats into whole numbers that can be compared exactly.
  EXPECT_THAT(valuesOf([] { return std::lround(CommonHelper::randomF(0.5f, 0.7f, 1) * 1000); }),
              ElementsAre(500, 600, 700));
  const auto wide =
      valuesOf([] { return std::lround(chance::decimal(0, 1, 1, chance::UpTo::JustBelowMaxPlusOne) * 10); });
  EXPECT_EQ(wide.size(), 20U);
  EXPECT_EQ(*wide.rbegin(), 19);
  EXPECT_THAT(valuesOf([] { return CommonHelper::percentToDo(0); }), ElementsAre(false));
  // The argument is a share from 0 to 1, not a number out of a hundred.
  EXPECT_THAT(valuesOf([] { return CommonHelper::percentToDo(1); }), ElementsAre(true));
  EXPECT_THAT(CommonHelper::randomUUID(true), MatchesRegex("[a-z]{8}(-[a-z]{4}){3}-[a-z]{12}"));
  EXPECT_THAT(CommonHelper::randomUUID(false), MatchesRegex("[A-Z]{8}(-[A-Z]{4}){3}-[A-Z]{12}"));
}

TEST_F(ChanceTest, EmptyReversedAndHugeRangesAreHarmless) {
  // The span of the whole int range does not itself fit into an int.
  EXPECT_GT(valuesOf([] { return chance::between(INT_MIN, INT_MAX); }).size(), 1000U);
  // A reversed range gives its lower argument and logs a message.
  EXPECT_EQ(chance::between(5, 4), 5);
  EXPECT_TRUE(hasLogged("最小值大于最大值错误"));
  EXPECT_EQ(chance::decimal(1, 0.9f, 1), 1);
  EXPECT_EQ(chance::decimal(3, 3, 2), 3);

  std::vector<int> drawn{0};
  // Of the 99 asked for only five exist; they are added to the 0 already there, and the call must
  // stop instead of searching on.
  chance::appendDifferent(1, 5, 99, drawn);
  EXPECT_THAT(drawn, UnorderedElementsAre(0, 1, 2, 3, 4, 5));
  drawn.clear();
  chance::appendDifferent(5, 1, 3, drawn);
  EXPECT_THAT(drawn, IsEmpty());
  chance::appendDifferent(INT_MIN, INT_MAX, 3, drawn);
  EXPECT_EQ(drawn.size(), 3U);
}

TEST(SplittingTest, KeepsEmptyPiecesAndSurvivesAnEmptySeparator) {
  EXPECT_THAT(CommonHelper::split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(CommonHelper::split("", ","), ElementsAre(""));
  EXPECT_THAT(CommonHelper::split("ab", ""), ElementsAre("ab"));
  // The piece starts after the "(" and ends at the first "]" that follows it, so the later "]"
  // plays no part.
  EXPECT_EQ(CommonHelper::splitEdges("x[c(ab]y]", "[(", "]"), "ab");
  EXPECT_EQ(CommonHelper::splitEdges("x[abc]]y", "[", "]]"), "ab");
  // Without either one of the edges the result is empty.
  EXPECT_EQ(CommonHelper::splitEdges("xab]", "[", "]"), "");
  EXPECT_EQ(CommonHelper::splitEdges("x[ab", "[", "]"), "");
}

}  // namespace
}  // namespace velmaroth
