/*
 * Checks the small helpers for dates, random numbers, strings and enums, mostly at their edges:
 * month ends, numbers out of range, broken input and gaps between values. The tests share no
 * state.
 */
#include "engine/util/date_time.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"

namespace morvane {
namespace {

using testing::ElementsAre;

TEST(DateTime, KnowsTheCalendar) {
  const DateTime time(2024, 1, 31, 13, 5, 9);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(time.DayOfWeek(), 3);
  // A day that the new month lacks becomes its last day: 31 January gives 29 February in a leap
  // year, and two months back gives 30 November.
  EXPECT_EQ(time.AddMonths(1).ToString(), "2024-02-29T13:05:09");
  EXPECT_EQ(time.AddMonths(-2).Date().ToString(), "2023-11-30T00:00:00");
  EXPECT_EQ(time.AddDays(335).DayOfYear(), 366);
  EXPECT_EQ(time.Format("d. MMMM yyyy HH:mm", "de"), "31. Januar 2024 13:05");
}

TEST(DateTime, ParsesOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2026-03-02T12:00:07"), DateTime(2026, 3, 2, 12, 0, 7));
  EXPECT_EQ(DateTime::Parse("2026-03-02 12:30"), DateTime(2026, 3, 2, 12, 30));
  // The last text is as long as a date, so length alone does not let it through. An hour of 24 is
  // refused too.
  for (const char* text : {"", "2026-02-30", "2026-13-01", "2026/03/02", "2026-03-02T24:00:00", "tomorrow!!"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, AbsurdNumbersStopAtTheEndsOfTime) {
  // Sums that would overflow stop at the last or the first moment that can be held.
  EXPECT_EQ(DateTime(INT64_MAX).AddDays(1e300).ToString(), "9999-12-31T23:59:59");
  EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan(INT64_MIN), DateTime());
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
  EXPECT_EQ(Random(0).Next(), 0xE220A8397B1DCDAF);
  Random random(7);
  std::set<int> seen;
  std::set<std::string> orders;
  for (int i = 0; i < 200; ++i) {
    // The upper end is left out, so three values come up. Two hundred rounds are enough to meet
    // them and the six orders of three letters. A range with equal ends gives that end.
    seen.insert(random.Range(-1, 2));
    std::string letters = "abc";
    random.Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Strings, NumbersMustBeWholeTextsThatFit) {
  EXPECT_EQ(strings::ParseInt(" +12 "), 12);
  EXPECT_EQ(strings::ParseFloat("-1.5e1"), -15);
  // The last number is one more than the largest int.
  for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(strings::ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(strings::ParseFloat(text)) << text;
}

TEST(Strings, FormatFillsOnlyThePlaceholdersItHasValuesFor) {
  // The value put in for the first placeholder looks like a placeholder itself and must not be
  // filled in again. A placeholder without a value, or a lone brace, stays as it is.
  EXPECT_EQ(strings::Format("{1} of {0}, {2} {x} {", "{1}", 3), "3 of {1}, {2} {x} {");
}

TEST(Strings, WorksOnLettersNotBytes) {
  EXPECT_EQ(strings::ToUpper("straße ёж œ"), "STRAẞE ЁЖ Œ");
  EXPECT_EQ(strings::ToLower("STRAẞE"), "straße");
  EXPECT_EQ(strings::ToCodePoints("я\xD1"), U"я\uFFFD");
  EXPECT_EQ(strings::PercentEncode("é a/b&"), "%C3%A9%20a%2Fb%26");
  // An escape that is cut short or has no hex digits is kept as written.
  EXPECT_EQ(strings::PercentDecode("%C3%A9%zz%2"), "é%zz%2");
}

// A negative member, gaps and a value as high as 64 show that the names do not depend on members
// counting up from 0.
enum class Topping { None = -1, Cheese, Olive2 = 5, Last = 64 };

TEST(Enums, MembersAreFoundByName) {
  EXPECT_THAT(EnumValues<Topping>(), ElementsAre(Topping::None, Topping::Cheese, Topping::Olive2, Topping::Last));
  EXPECT_EQ(EnumName(Topping::Last), "Last");
  EXPECT_EQ(EnumName(static_cast<Topping>(3)), "");
  EXPECT_EQ(ParseEnum<Topping>("Olive2"), Topping::Olive2);
  EXPECT_FALSE(ParseEnum<Topping>("cheese"));
}

}  // namespace
}  // namespace morvane
