/*
 * Checks how a player's total of points is turned into ranks. A ladder is read from JSON, and
 * WalkRanks compares it with the stored total, reports the ranks newly reached and records the
 * outcome both in the RankState and in the stored SkillPointsData. Both carry over from one walk
 * to the next, which is how a rank is reported once only. FirstInitialisation adjusts the stored
 * total itself, for a head start or for a rank that lacks its points.
 */
#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "frame/storage/game_settings.h"
#include "mechanics/ranks/skill_ranks.h"
#include "remote/documents/skill_points_ranges_data.h"
#include "support/fresh_stores.h"

namespace morvane::mechanics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Goes through the document's own parser, so the thresholds come back with the multiplier already
// applied.
std::vector<remote::SkillPoint> Ranks(std::string_view json) {
  remote::MvSkillPointsRangesData data;
  data.Parse(Json::Parse(json));
  return data.SkillPoints();
}

// Apprentice from nothing, then 100 and 300, and an endless rank every 500 after that.
constexpr std::string_view kLadder = R"({"skill_points_multiplier": 1, "skill_points_ranges": [
  {"status_id": "a", "points_per_status": 0, "status_name": {"en": "Apprentice", "de": "Lehrling"}},
  {"status_id": "b", "points_per_status": 100, "status_name": {"en": "Baker"}},
  {"status_id": "c", "points_per_status": 300, "status_name": {"en": "Cook"}},
  {"status_id": "infinite", "points_per_status": 500, "status_name": {"en": "Legend"}}]})";

class RanksTest : public test::FreshStores {
 protected:
  // The ids of the ranks that the walk reached.
  std::vector<std::string> Walk(int total) {
    // The total has to be stored before the walk, which reads it from there. It replaces the old
    // total and is not added to it.
    data.SetAllAmount(total);
    std::vector<std::string> reached;
    WalkRanks(ranks, data, state, [&reached](std::string_view id) { reached.emplace_back(id); });
    return reached;
  }

  // Refers to the stored settings themselves, so what one walk records is what the next one starts
  // from.
  frame::SkillPointsData& data = frame::GameSettings::Instance().LocaleData.SkillPointsData;
  std::vector<remote::SkillPoint> ranks = Ranks(kLadder);
  RankState state;
};

TEST_F(RanksTest, ReachesEachRankOnceInOrderAndTheEndlessOneAsOftenAsItsStepIsCovered) {
  struct Case {
    int total;
    std::vector<std::string> reached;
    int current;
    int next;
    int least;
    int number;
  };
  // One player whose total only grows.
  const Case cases[] = {
      {0, {"a"}, 0, 100, 0, 0},           {250, {"b"}, 1, 300, 100, 1},         {250, {}, 1, 300, 100, 1},
      {900, {"c", "4"}, 3, 1300, 800, 3}, {2299, {"5", "6"}, 3, 2300, 1800, 5},
  };
  // At 900, Cook is passed at 300 and the first endless step at 300 + 500 = 800, so the next lies
  // at 1300. At 2299 the steps at 1300 and 1800 are covered too, and 2300 is one point away. The
  // current index stays at 3, while the running number climbs to 5 and the reported names are one
  // higher.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(Walk(c.total), c.reached);
    EXPECT_EQ(state.isChangeState, !c.reached.empty());
    ASSERT_TRUE(state.current);
    EXPECT_EQ(*state.current, c.current);
    EXPECT_EQ(state.NextPointsOfCurrent(), c.next);
    EXPECT_EQ(data.MinSkillPoints(), c.least);
    EXPECT_EQ(data.CurrentIndexSkillPoints(), c.number);
  }
  // The number at which the endless rank was first reached is kept, although two more steps
  // followed.
  EXPECT_EQ(data.GetSkillPointActivateIndex("infinite"), 3);
}

TEST_F(RanksTest, KeepsARankReachedWhenTheTotalFalls) {
  Walk(250);
  EXPECT_THAT(Walk(40), IsEmpty());
  EXPECT_EQ(*state.current, 1);
  EXPECT_EQ(data.GetSkillPointActivateIndex("b"), 1);
  // The total lies 60 points below the start of the range, and the progress is held at 0 instead
  // of turning negative.
  EXPECT_EQ(CurrentProgress(state, data), 0);
}

TEST_F(RanksTest, MeasuresProgressAcrossTheCurrentRange) {
  Walk(200);
  // Baker runs from 100 to 300, so 200 points give (200 - 100) / 200 = 0.5.
  EXPECT_FLOAT_EQ(CurrentProgress(state, data), 0.5f);
  Walk(300);
  // At the threshold the next range starts empty.
  EXPECT_FLOAT_EQ(CurrentProgress(state, data), 0);
}

TEST_F(RanksTest, AppliesTheMultiplierAndTruncates) {
  ranks = Ranks(R"({"skill_points_multiplier": 1.5, "skill_points_ranges": [
      {"status_id": "a", "points_per_status": 0}, {"status_id": "b", "points_per_status": 33}]})");
  // 33 * 1.5 = 49.5 is cut to 49, so 49 points are enough for the rank and 48 are not.
  EXPECT_EQ(ranks[1].PointsPerStatus(), 49);
  EXPECT_THAT(Walk(48), ElementsAre("a"));
  EXPECT_THAT(Walk(49), ElementsAre("b"));
}

TEST_F(RanksTest, SurvivesDocumentsWithoutARegularRankOrWithoutAStep) {
  ranks = Ranks(R"({"skill_points_multiplier": 1, "skill_points_ranges": [
      {"status_id": "infinite", "points_per_status": 100}]})");
  // The endless rank counts its steps from the last regular one. Without such a rank nothing is
  // reached, however high the total.
  EXPECT_THAT(Walk(1000), IsEmpty());
  EXPECT_FALSE(state.current);
  EXPECT_EQ(CurrentProgress(state, data), 0);

  // A step of nothing would be reached without end.
  ranks = Ranks(R"({"skill_points_multiplier": 1, "skill_points_ranges": [
      {"status_id": "a", "points_per_status": 0}, {"status_id": "infinite", "points_per_status": 0}]})");
  EXPECT_THAT(Walk(1000), ElementsAre("a"));
  EXPECT_EQ(*state.current, 0);

  // A total that reaches no rank leaves none current.
  ranks = Ranks(R"({"skill_points_multiplier": 1, "skill_points_ranges": [
      {"status_id": "z", "points_per_status": 10}]})");
  // Clears the rank left over from the ladder before, which would otherwise still count as
  // current.
  state = {};
  EXPECT_THAT(Walk(5), IsEmpty());
  EXPECT_FALSE(state.current);
}

TEST_F(RanksTest, GivesAHeadStartOnlyOnceAndOnlyToAPlayerWhoHasComeFarEnough) {
  // 8 against 10 earns nothing while 9 against 10 does. The refusal uses up the first start as
  // well, which is why the flag is set again below.
  FirstInitialisation(ranks, data, 8, 10, 150);
  EXPECT_EQ(data.AllAmount(), 0);
  EXPECT_FALSE(data.IsFirstInit());

  data.SetIsFirstInit(true);
  FirstInitialisation(ranks, data, 9, 10, 150);
  EXPECT_EQ(data.AllAmount(), 150);
  FirstInitialisation(ranks, data, 9, 10, 999);
  EXPECT_EQ(data.AllAmount(), 150);
}

TEST_F(RanksTest, GivesARankStoredWithoutItsPointsThosePoints) {
  // Rank number 3 with only 20 points, as if the total had been lost. The points are raised to the
  // threshold of the rank, and the rank is not lowered to fit the points.
  data.SetCurrentIndexSkillPoints(3);
  data.SetAllAmount(20);
  FirstInitialisation(ranks, data, 0, 10, 150);
  // Cook at 300 and one endless step of 500.
  EXPECT_EQ(data.AllAmount(), 800);
  EXPECT_EQ(data.MinSkillPoints(), 800);
  EXPECT_EQ(data.CurrentIndexSkillPoints(), 3);
}

}  // namespace
}  // namespace morvane::mechanics
