/*
 * Checks the player's counters through GameSettings, reading the stored keys back where their
 * names matter. Setting a counter stores it and tells its subscribers, which are bound here to the
 * fixture's listener object. The later tests cover rules built on such values: the wheel's spins,
 * the daily tip, the skill point statuses and the towns of the tour.
 */
#include "frame/storage/game_settings.h"

#include "engine/util/clock.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/skill_points_ranges_data.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

struct Counters : test::FreshStores {
  LocaleData& data = GameSettings::Instance().LocaleData;
  Object listener;
};

TEST_F(Counters, ASettingIsStoredAndAnnouncedAtEverySet) {
  auto& stars = GameSettings::Instance().LocaleDataBase.StarsDailyLevelData;
  std::vector<std::pair<int, int>> changes;
  stars.ChangeValueEvent.Subscribe(listener, [&](int old, int value) { changes.emplace_back(old, value); });
  // A setting without a stored key reads as -1, and reading it does not create the key.
  EXPECT_EQ(stars.Value(), -1);
  EXPECT_FALSE(stars.HasKey());
  stars.SetValue(4);
  stars.SetValue(4);
  EXPECT_THAT(changes, testing::ElementsAre(std::pair(-1, 4), std::pair(4, 4)));
  EXPECT_EQ(Storage::GetInt("ldb_stars_daily_level_data", 0), 4);
}

TEST_F(Counters, CoinsStartAtAHundredAndOnlySpendingCountsAsSpent) {
  int refreshes = 0;
  CoinsData::UpdateCoinsEvent().Subscribe(listener, [&] { ++refreshes; });
  // Coins start at 100 without having been stored, so this leaves 70.
  data.CoinsData.ChangeValue({}, -30);
  EXPECT_EQ(Storage::GetInt("_hint", 0), 70);
  data.CoinsData.ReplaceValue(5, false);
  // 5 plus INT32_MAX does not fit in an int; the amount stops at the largest value instead of
  // wrapping to a negative one. The drop from 70 to 5 above is not counted as spent, and the false
  // in both calls keeps them from announcing a refresh.
  data.CoinsData.ChangeValue({}, INT32_MAX, "", false);
  EXPECT_EQ(data.CoinsData.Amount(), INT32_MAX);
  EXPECT_EQ(data.CoinsData.HintSpend(), 30);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(Counters, ACounterThatWasNeverSetAddsFromZero) {
  // Unset reads as -1, as HintLetterData shows below, but adding takes that as zero: the result is
  // 6, not 5.
  data.HintLightningData.AddAmount(3);
  data.HintLightningData.AddAmount(3);
  EXPECT_EQ(data.HintLightningData.Amount(), 6);
  EXPECT_EQ(data.HintLetterData.Amount(), -1);
}

TEST_F(Counters, TheDaysFirstSpinCostsNoVideoSpin) {
  // The first spin made is free, so of 3 video spins 3 - (made - 1) are left, kept between 0 and
  // 3: two made leave 2, and five would leave -1, given as 0.
  for (const auto [made, left] : {std::pair(0, 3), {1, 3}, {2, 2}, {5, 0}}) {
    Prefs::Instance().SetCurrentStepWheelFortune(made);
    EXPECT_EQ(AvailableAdsSpinsData::LeftToday(3), left) << made;
  }
}

TEST_F(Counters, TheTipGrowsToItsLimitAndStartsOverNextDay) {
  GratuityData& tip = data.GratuityData;
  const auto refresh = [&](std::string firstLevelCoins) {
    tip.RefreshTip(7, {.firstLevelCoins = std::move(firstLevelCoins), .increment = 5, .maximum = 22});
    return tip.Value();
  };
  EXPECT_EQ(refresh("abc"), 0);
  EXPECT_EQ(refresh("15"), 15);
  EXPECT_EQ(refresh("15"), 20);
  // 20 + 5 would be 25, so the maximum of 22 holds.
  EXPECT_EQ(refresh("15"), 22);
  EXPECT_EQ(tip.GratuityDateTime(), DateTime(2026, 3, 3, remote::Config().MvChangeDayHour.Value()));
  // Reaching the stored moment exactly is enough to start over. The tip then begins anew, and
  // "Words" takes the 7 passed as the first argument as its start.
  Clock::Set(tip.GratuityDateTime());
  EXPECT_EQ(refresh("Words"), 7);
}

TEST_F(Counters, SkillPointsFromOutsideMarkTheStatusesReached) {
  const auto ranges = remote::Config().MvSkillPointsRanges.Data();
  const auto& statuses = ranges->SkillPoints();
  const auto timesReached = [&](const auto& status) {
    return data.SkillPointsData.GetSkillPointActivateIndex(status.StatusId());
  };
  data.SkillPointsData.UpdateState(900, 800, static_cast<int>(statuses.size()) + 1);
  EXPECT_EQ(timesReached(statuses[1]), 1);
  EXPECT_EQ(timesReached(statuses.back()), 3);
  // An update replaces the earlier marks and does not add to them: the second status falls from 1
  // to 0 and the last from 3 to 0.
  data.SkillPointsData.UpdateState(10, 0, 0);
  EXPECT_EQ(timesReached(statuses[0]), 1);
  EXPECT_EQ(timesReached(statuses[1]), 0);
  EXPECT_EQ(timesReached(statuses.back()), 0);
}

TEST_F(Counters, TheGrandTourDrawsThreeOtherCountries) {
  TownGrandTourData& tour = data.TownGrandTourData;
  tour.SetNewTown(2, 99);
  // The pair 2 and 99 leads to no town of its own, so the first in the list stands in.
  EXPECT_EQ(&tour.GrandCruiseTown(), Countries::Instance().Towns().front());
  for (int draw = 0; draw < 50; ++draw) {
    const int visited = tour.CountryId();
    tour.NewGenerateTown(0);
    // A set drops repeats, so four entries mean three drawn countries that differ from each other
    // and from the one just visited. Fifty draws in a row make a lucky pass unlikely.
    std::set<int> countries{visited};
    for (const auto& place : tour.Towns()) countries.insert(place.countryId);
    EXPECT_EQ(countries.size(), 4u);
    EXPECT_EQ(tour.LastTown().countryId, visited);
    EXPECT_EQ(&tour.GrandCruiseTown(),
              Countries::Instance().FindTown(tour.Towns()[0].countryId, tour.Towns()[0].townId));
  }
}

}  // namespace
}  // namespace morvane::frame
