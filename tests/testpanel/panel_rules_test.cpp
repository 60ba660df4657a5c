/*
 * Checks the rules that turn typed text, totals and switches into amounts, ranks and JSON
 * documents. The first two tests run tables of cases through one function each, and the others
 * compare generated text. Most of that text is compared in full, so a change in spacing, quoting
 * or the order of members fails them. The tests share no state.
 */
#include "testpanel/panel_rules.h"

#include <gmock/gmock.h>

#include <limits>

namespace morvane::testpanel {
namespace {

TEST(PanelRules, AFieldTakesOnlyAWholeNumberAndANegativeOneWhereAllowed) {
  struct Case {
    const char* text;
    bool allowNegative;
    int expected;
  };
  // Text that is refused gives 0 and not an error. It is refused as a whole: "12a" does not give
  // 12, and a number too large for an int gives 0 and not the largest int.
  for (const Case& c : {Case{"250", false, 250}, Case{"-5", false, 0}, Case{"-5", true, -5}, Case{"", true, 0},
                        Case{"remote", true, 0}, Case{"12a", false, 0}, Case{" 3", false, 0}, Case{"+3", false, 0},
                        Case{"99999999999", true, 0}, Case{"2147483647", false, 2147483647}}) {
    EXPECT_EQ(CheckInputAmount(c.text, c.allowNegative), c.expected) << c.text;
  }
}

TEST(PanelRules, ARankIsFoundAmongTheThresholdsAndThenEndlesslyALastThresholdApart) {
  struct Case {
    std::vector<int> thresholds;
    int total;
    int min;
    int index;
  };
  const std::vector<int> ranks{10, 30, 60, 100, 150};
  constexpr int kMost = std::numeric_limits<int>::max();
  // A total must exceed a rank's points to reach it: 250 still gives 100 at index 3, and 251 gives
  // 250 at index 4. From 100 on the ranks lie 150 apart, so 401 reaches 400 at index 5. For {10,
  // 30} the top is 10 + 30 * 71582787 = 2147483620, as one more step would pass the largest int.
  for (const Case& c :
       {Case{ranks, 0, 10, 0}, Case{ranks, 11, 10, 0}, Case{ranks, 31, 30, 1}, Case{ranks, 200, 100, 3},
        Case{ranks, 250, 100, 3}, Case{ranks, 251, 250, 4}, Case{ranks, 300, 250, 4}, Case{ranks, 401, 400, 5},
        // A last threshold of 0 ends the search rather than going round for ever.
        Case{{10, 0}, 500, 10, 0},
        // Near the top of int nothing overflows, and the endless ranks are counted, not walked.
        Case{{10, 1}, kMost, kMost - 1, kMost - 11}, Case{{10, 30}, kMost, 2147483620, 71582787},
        Case{{100}, 1000, 900, 7}}) {
    const std::optional<RankSearch> rank = FindRank(c.total, c.thresholds);
    ASSERT_TRUE(rank.has_value());
    EXPECT_EQ(rank->minSkillPoints, c.min) << c.total;
    EXPECT_EQ(rank->index, c.index) << c.total;
  }
  EXPECT_FALSE(FindRank(50, {}).has_value()) << "Without ranks there is nothing to set.";
}

TEST(PanelRules, TheOrdersMarksStepByTheCoolDownToADay) {
  // The marks are minutes and close with the day's end, 1440. After 1200 the next step would be
  // 1800, so the end follows at once; with 720 the second step falls on the end, which is listed
  // once.
  EXPECT_EQ(RefreshMarksDocument(600), R"({"refresh_time_marks": [0,600,1200,1440]})");
  EXPECT_EQ(RefreshMarksDocument(720), R"({"refresh_time_marks": [0,720,1440]})");
  EXPECT_EQ(RefreshMarksDocument(2000), R"({"refresh_time_marks": [0,1440]})");
  EXPECT_EQ(BaseHintDocument("random_letter"), R"({"base_hint_priority":["random_letter"]})");
}

TEST(PanelRules, TheVisitorsDocumentListsThoseSwitchedOnEquallyLikely) {
  const RetentionParams params{.includeLvl = "12",
                               .appearTime = "600",
                               .increaseTime = "300",
                               .firstSessionActivateTime = "60",
                               .firstSessionMechanicDuration = "120",
                               .rewardCoinsAmount = "5",
                               .mechanicRepeatNumber = "3",
                               .repeatTimerMultiplier = "1.5",
                               .trainUnlimitMin = "10"};
  // Without switches all four visitors are on, and each gets 1/4. Some numbers are expected in
  // quotes and others bare, and the list is followed by a comma.
  EXPECT_EQ(
      RetentionDocument(params, {}),
      R"({"mechanic_include_lvl":12,"mechanic_appear_time_sec":"600","session_increase_time_sec":"300",)"
      R"("first_session_params":{"first_session_activate_time_sec":60,"first_session_mechanic_duration_time_sec":120},)"
      R"("mechanics_list":[{"name":"ladybug","probability":0.25},{"name":"butterfly","probability":0.25},)"
      R"({"name":"golden_butterfly","probability":0.25,"reward_coins_amount":5,"mechanic_repeat_number":3,)"
      R"("mechanic_repeat_timer_multiplier":1.5},{"name":"train","probability":0.25,"train_unlimit_min":10},]})");
  // The switches stand in the order of the list, so the last one is the train, which alone gets
  // the whole probability.
  EXPECT_THAT(RetentionDocument(params, {false, false, false, true}),
              testing::HasSubstr(R"([{"name":"train","probability":1,"train_unlimit_min":10},])"));
  EXPECT_THAT(RetentionDocument(params, {false, false, false, false}), testing::HasSubstr(R"("mechanics_list":[])"));
}

}  // namespace
}  // namespace morvane::testpanel
