/*
 * Checks the wheel's logic from document to reward: parsing, drawing by weight, climbing a
 * sector's ladder, pricing, the spin's angle and length, and the series of days. Tests parse a
 * small document and call the rules directly, or put it in the remote config as the wheel in use.
 * Progress lives in Prefs and the game settings rather than in the parsed sectors. Tests about
 * days set the clock first and then call IfAvailable, which moves the stored day forward.
 */
#include <gmock/gmock.h>

#include "economy/wheel/wheel_reports.h"

#include "economy/wheel/choose_random_value.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_banner.h"
#include "economy/wheel/wheel_fortune_dialog_helper.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "economy/wheel/wheel_rules.h"
#include "engine/util/clock.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

using frame::Prefs;
using testing::ElementsAre;

MvDailyBonusSettings Parsed(std::string_view text) {
  MvDailyBonusSettings settings;
  settings.Parse(Json::Parse(text));
  return settings;
}

std::vector<const Sector*> All(const MvDailyBonusSettings& settings) {
  std::vector<const Sector*> sectors;
  for (const Sector& sector : settings.Sectors) sectors.push_back(&sector);
  return sectors;
}

// Both overrides are set on configs that outlive a test, so the destructor takes them away; it
// runs also when an ASSERT ends the test early, and the next test then starts without them.
class WheelRulesTest : public test::FreshStores {
 protected:
  ~WheelRulesTest() override {
    kDailyBonusSettings.Shell().RemoveTestValue();
    remote::Config().MvChangeDayHour.RemoveTestValue();
  }

  // The wheel of a test: a jackpot of three days, coins that climb, a roulette.
  static void UseWheel() {
    kDailyBonusSettings.Shell().SetTestValue(R"({"daily_bonus_start_level": 0,
        "daily_bonus_total_spins_per_day": 3, "daily_bonus_ads_spins_per_day": 2, "sectors": [
        {"sector_id": 7, "values": [{"type": "Jackpot", "amount": 100, "probability": 1},
                                    {"type": "Jackpot", "amount": 200, "probability": 1},
                                    {"type": "Jackpot", "amount": 300, "probability": 1}]},
        {"sector_id": 8, "values": [{"type": "Coins", "amount": 5, "probability": 5},
                                    {"type": "Coins", "amount": 9, "probability": 5}]},
        {"sector_id": 9, "values": [{"type": "Roulette", "amount": 2, "probability": 5}]}]})");
  }

  // Starts the game's first day at this hour of 2 March 2026, as the first launch does.
  static void FirstLaunchAt(int hour) {
    Clock::Set(DateTime(2026, 3, 2, hour));
    Prefs::Instance().SetDateFirstLoad(Clock::Now());
    WheelFortuneManager::ReInitDateTimeStartFirstLoad();
  }
};

TEST(WheelDocument, ReadsItsSettingsStepsAndSectorsAsTheDocumentGivesThem) {
  const MvDailyBonusSettings settings = Parsed(R"({"daily_bonus_start_level": 10, "daily_bonus_skip_spin": {},
      "sectors": [
        {"sector_id": 1, "values": [{"type": "jackpot", "amount": 500, "probability": 2}]},
        {"sector_id": 2, "values": [{"type": "Confetti", "amount": 1}, {"type": "12", "amount": 1}]},
        {"sector_id": 3, "values": [{"type": "Train", "unlimit_min": 30, "amount": 2, "probability": 4},
                                    {"type": 7, "unlimit_min": 0, "amount": 2}]},
        {"sector_id": 4, "values": [{"type": "COINS", "amount": 9}]}]})");
  EXPECT_EQ(settings.DailyBonusParams.StartLevel, 10);
  EXPECT_TRUE(settings.DailyBonusParams.SkipSpinAfterAds) << "Hurrying after a video is on unless it is said off.";
  EXPECT_FALSE(settings.DailyBonusParams.SkipFreeSpin);

  ASSERT_EQ(settings.Sectors.size(), 3u) << "A sector of unknown prizes alone is dropped.";
  std::vector<int> indexes;
  for (const Sector& sector : settings.Sectors) indexes.push_back(sector.Index);
  EXPECT_THAT(indexes, ElementsAre(0, 2, 3)) << "The others keep their places on the wheel.";
  EXPECT_TRUE(settings.Sectors[0].IsJackpot);
  EXPECT_FALSE(settings.Sectors[1].IsJackpot);
  // An unlimit_min above 0 takes the amount's place and sets the step's last flag: 30 minutes win
  // over the amount 2. With 0 minutes the amount 2 stays and the flag is off. A missing
  // probability reads as 0.
  EXPECT_THAT(settings.Sectors[1].StepSectors,
              ElementsAre(StepSector{SectorType::Train, 30, 4, true}, StepSector{SectorType::Train, 2, 0, false}));
}

TEST(WheelDocument, DrawsTheOffersOfItsStripByTheirWholeWeights) {
  const MvDailyBonusSettings settings = Parsed(R"({"daily_bonus_banners": {"banners_native_offers": [
      {"banner_id": "half", "probability": 0.5, "banner_content": [{"type": "Coins", "amount": 10}]},
      {"banner_id": "other_half", "probability": 0.5, "banner_content": [{"type": "Hint", "amount": 1}]},
      {"banner_id": "two", "probability": 2, "banner_content": [{"type": "Coins", "amount": 10}]},
      {"banner_id": "silence", "probability": 3, "banner_content": [{"type": "NoAds", "amount": 1}]}]}})");
  using Helper = WheelFortuneBannerHelper;
  const auto& all = settings.NativeBannerOfferValuesMap;
  ASSERT_EQ(all.size(), 4u);
  // The total is 0 although 0.5 and 0.5 make 1, so each weight is cut to a whole number before it
  // is added. The pick still compares with the uncut 0.5, and a draw of 0 finds the first offer.
  const Helper::Banners halves(all.begin(), all.begin() + 2);
  EXPECT_EQ(Helper::TotalWeight(halves, false), 0);
  EXPECT_EQ(Helper::GetBannerValuesByProbability(halves, false, 0), 0) << "0 is within the first half's 0.5.";

  const Helper::Banners whole(all.begin() + 2, all.end());
  EXPECT_EQ(Helper::TotalWeight(whole, false), 5);
  // The running sums are 2 and 5, and a draw equal to a sum still belongs to that offer: 2 gives
  // the first, 3 the second. PickByWeight for sectors differs, as there a draw equal to a sum
  // moves on to the next.
  EXPECT_EQ(Helper::GetBannerValuesByProbability(whole, false, 2), 0);
  EXPECT_EQ(Helper::GetBannerValuesByProbability(whole, false, 3), 1);
  EXPECT_EQ(Helper::TotalWeight(whole, true), 2) << "Silence is not sold to whom it is already given.";
  EXPECT_EQ(Helper::GetBannerValuesByProbability(whole, true, 1), 0);
  const Helper::Banners silence(all.begin() + 3, all.end());
  EXPECT_EQ(Helper::GetBannerValuesByProbability(silence, true, 0), -1);
}

TEST_F(WheelRulesTest, DrawsByWeightAndEndsAnOrderedDrawWhenNothingCanBeDrawn) {
  frame::GameSettings::Instance().LocaleData.HintLetterData.SetAmount(0);
  const MvDailyBonusSettings settings = Parsed(R"({"sectors": [
      {"sector_id": 1, "values": [{"type": "Coins", "amount": 1, "probability": 0}]},
      {"sector_id": 2, "values": [{"type": "Coins", "amount": 2, "probability": 5}]},
      {"sector_id": 3, "values": [{"type": "Hint", "amount": 1, "probability": 0}]},
      {"sector_id": 4, "values": [{"type": "Hint", "amount": 2, "probability": 5}]},
      {"sector_id": 5, "values": [{"type": "Roulette", "amount": 2, "probability": 0}]}]})");
  const std::vector<const Sector*> sectors = All(settings);
  EXPECT_EQ(ChooseRandomValue::TotalWeight(sectors), 10);
  EXPECT_EQ(ChooseRandomValue::PickByWeight(sectors, 4), sectors[1]);
  EXPECT_EQ(ChooseRandomValue::PickByWeight(sectors, 5), sectors[3]) << "The running sums are 5 and 10.";

  Random random(3);
  // The order still takes in the coins and the hint of weight 0 once the two weighted sectors are
  // gone; the roulette of weight 0 is the one that is not drawn, which makes four of five.
  const std::vector<const Sector*> order = ChooseRandomValue::ChooseSectors(sectors, random);
  EXPECT_EQ(order.size(), 4u) << "Once only the roulette is left, nothing can be drawn and the order ends.";
  EXPECT_EQ(ChooseRandomValue::ChooseSector({sectors[4]}, random), nullptr);
}

TEST_F(WheelRulesTest, LeavesOutPrizesThatThePlayerHasNotMetAndAJackpotAlreadyWon) {
  const MvDailyBonusSettings settings = Parsed(R"({"sectors": [
      {"sector_id": 1, "values": [{"type": "Jackpot", "amount": 500, "probability": 3}]},
      {"sector_id": 2, "values": [{"type": "Pointer", "amount": 1, "probability": 4}]},
      {"sector_id": 3, "values": [{"type": "Train", "amount": 1, "probability": 6}]}]})");
  const Sector& jackpot = settings.Sectors[0];
  const Sector& pointer = settings.Sectors[1];
  Prefs::Instance().SetWheelFortuneJackPotIsAvailable(true);
  EXPECT_EQ(jackpot.Probability(), 3);
  jackpot.Increment();
  EXPECT_EQ(jackpot.Probability(), 0) << "One jackpot a day.";
  EXPECT_EQ(pointer.Probability(), 0) << "A pointer hint before the pointer was introduced.";
  // Storing an amount marks the pointer as met even when the amount is 0: what counts is that
  // there is a stored value, not that the player has one left.
  frame::GameSettings::Instance().LocaleData.HintPointerData.SetAmount(0);
  EXPECT_EQ(pointer.Probability(), 4);
  EXPECT_EQ(settings.Sectors[2].Probability(), 0) << "Trains come later than level 0.";
}

TEST_F(WheelRulesTest, ASectorClimbsItsLadderAndStaysOnItsLastStep) {
  const MvDailyBonusSettings settings = Parsed(R"({"sectors": [{"sector_id": 4, "values": [
      {"type": "Coins", "amount": 10, "probability": 1}, {"type": "Coins", "amount": 20, "probability": 1}]}]})");
  const Sector& coins = settings.Sectors[0];
  EXPECT_EQ(coins.CurrentStepSector().Amount, 10);
  EXPECT_EQ(coins.LastStepSector().Amount, 10);
  // Increment works on a const sector because the step is kept in Prefs under the sector's id. The
  // last step is what was just won and the current one what comes next: at stored step 1 they are
  // 10 and 20, at step 2 both stop at 20.
  coins.Increment();
  EXPECT_EQ(coins.LastStepSector().Amount, 10);
  EXPECT_EQ(coins.CurrentStepSector().Amount, 20);
  coins.Increment();
  EXPECT_EQ(Prefs::Instance().GetWheelFortuneSector(4), 2) << "The store keeps the step beyond the ladder.";
  EXPECT_EQ(coins.LastStepSector().Amount, 20);
  EXPECT_EQ(coins.CurrentStepSector().Amount, 20);
  // The stored 2 was past the end of a ladder of two, but is the third step of this one, so the
  // amount is 3. Had the store been held at the last step, 1, it would be 2.
  const MvDailyBonusSettings replaced = Parsed(R"({"sectors": [{"sector_id": 4, "values": [
      {"type": "Coins", "amount": 1}, {"type": "Coins", "amount": 2}, {"type": "Coins", "amount": 3}]}]})");
  EXPECT_EQ(replaced.Sectors[0].CurrentStepSector().Amount, 3) << "A new document keeps the sector's step.";
}

TEST_F(WheelRulesTest, PricesPrizesInCoinsAndPicturesCoinsByTheirAmount) {
  // One train is worth 10 coins, a hint 25, a lightning 60 and a pointer 40, each times the
  // amount; a jackpot is worth its amount, a roulette and a gift nothing.
  const struct {
    StepSector step;
    int coins;
  } prices[] = {{{SectorType::Train, 3}, 30},   {{SectorType::Hint, 2}, 50},       {{SectorType::Lightning, 1}, 60},
                {{SectorType::Pointer, 1}, 40}, {{SectorType::Jackpot, 700}, 700}, {{SectorType::Roulette, 3}, 0},
                {{SectorType::Gift, 1}, 0}};
  for (const auto& [step, coins] : prices) {
    EXPECT_EQ(Sector::GetPriceStepSector(step), coins) << EnumName(step.SectorType);
  }
  EXPECT_EQ(Sector::GetPriceStepSector({SectorType::Hint, 2'000'000'000}), INT32_MAX)
      << "A huge amount stops at the top.";
  EXPECT_EQ(IconOf(SectorType::Coins, 1), "prizes/coins");
  EXPECT_EQ(IconOf(SectorType::Coins, 2), "prizes/coins_few");
  EXPECT_EQ(IconOf(SectorType::Coins, 49), "prizes/coins_few");
  EXPECT_EQ(IconOf(SectorType::Coins, 50), "prizes/coins_many");
}

// The reward that a spin's report names adds up the worth of its sector's whole ladder: dear prizes at the top of their
// bounds must not wrap it round (the sanitizers stop the test if they do).
TEST_F(WheelRulesTest, TheSpinReportOfALadderOfDearPrizesStaysWithinAnInt) {
  remote::Config().MvHintCost.SetTestValue("100000");
  const MvDailyBonusSettings settings = Parsed(R"({"sectors": [{"sector_id": 1, "values": [
      {"type": "Hint", "amount": 1000000, "probability": 1}, {"type": "Hint", "amount": 999999},
      {"type": "Coins", "amount": 1000000}]}]})");
  // At 100,000 coins a hint, each of the two hint steps is worth about 100,000,000,000 and is
  // limited to INT32_MAX by itself. Adding two such values in an int would already overflow, so
  // the sum needs its own limit.
  EXPECT_EQ(WheelRules::SpinReward(settings.Sectors.front(), nullptr), INT32_MAX);
  // The fixture's destructor does not remove this override, so the test does it here.
  remote::Config().MvHintCost.RemoveTestValue();
}

TEST(WheelSpin, StopsOnTheSectorWhateverItsStartAndTakesWholeCyclesOfThePointer) {
  for (const int turns : {3, 4, 5}) {
    // The wheel has ten sectors of 36 degrees. From a start of 100 the angle for sector 2 is the
    // turns, plus the start, plus 360 - 72 = 288. Subtracted from the start, this leaves 72
    // whatever the turns; the 3600 only keeps fmod's argument positive.
    const float angle = WheelRules::SpinAngle(turns, 100, 2, 0);
    EXPECT_FLOAT_EQ(angle, static_cast<float>(turns) * 360 + 100 + 288);
    EXPECT_NEAR(std::fmod(100 - angle + 3600, 360.f), 72, 1e-3) << turns;
  }
  // The fourth argument shifts the stop within the sector: 1440 + 360 - 252 - 5 = 1543, which is
  // 103 past whole turns.
  EXPECT_NEAR(std::fmod(WheelRules::SpinAngle(4, 0, 7, 5) + 0, 360.f), 360 - 7 * 36 - 5, 1e-3);
  EXPECT_FLOAT_EQ(WheelRules::SpinDuration(0.1f, 1500), 4.8f);
  EXPECT_FLOAT_EQ(WheelRules::SpinDuration(0.1f, 0), 1.2f);
}

TEST_F(WheelRulesTest, TheWheelDayTurnsAtTheBoundaryHour) {
  const auto day = [](int hour, int minute) {
    return WheelFortuneManager::GetDateStartAndFinish(DateTime(2026, 3, 2, hour, minute), 10);
  };
  EXPECT_EQ(day(9, 59).start, DateTime(2026, 3, 1, 10));
  EXPECT_EQ(day(9, 59).finish, DateTime(2026, 3, 2, 10));
  EXPECT_EQ(day(10, 0).start, DateTime(2026, 3, 2, 10));
  EXPECT_EQ(day(10, 0).finish, DateTime(2026, 3, 3, 10));
}

TEST_F(WheelRulesTest, AFirstLaunchAfterTheBoundaryStartsTheSeriesAtOnce) {
  UseWheel();
  remote::Config().MvChangeDayHour.SetTestValue("10");
  FirstLaunchAt(15);
  Prefs& prefs = Prefs::Instance();
  prefs.SetCurrentStepWheelFortune(2);
  // IfAvailable does more than answer: on a new wheel day it also resets the step, sets the day
  // index, gives out the ad spins and decides on the jackpot. The step of 2 stored above is there
  // to show the reset.
  EXPECT_TRUE(WheelFortuneDialogHelper::IfAvailable(true));
  EXPECT_EQ(prefs.CurrentStepWheelFortune(), 0);
  EXPECT_EQ(prefs.WheelFortuneDateIndexDay(), 0);
  EXPECT_TRUE(prefs.WheelFortuneJackPotIsAvailable());
  EXPECT_EQ(frame::GameSettings::Instance().LocaleData.AvailableAdsSpinsData.Amount(), 2);
  prefs.SetCurrentStepWheelFortune(1);
  WheelFortuneDialogHelper::IfAvailable(true);
  EXPECT_EQ(prefs.CurrentStepWheelFortune(), 1) << "A second look the same day resets nothing.";
}

TEST_F(WheelRulesTest, AFirstLaunchBeforeTheBoundaryWaitsForItAndHasNoJackpotThatDay) {
  UseWheel();
  remote::Config().MvChangeDayHour.SetTestValue("10");
  FirstLaunchAt(5);
  EXPECT_FALSE(WheelFortuneDialogHelper::IfAvailable(true));
  Clock::Set(DateTime(2026, 3, 2, 10));
  EXPECT_TRUE(WheelFortuneDialogHelper::IfAvailable(true));
  EXPECT_FALSE(Prefs::Instance().WheelFortuneJackPotIsAvailable());
}

TEST_F(WheelRulesTest, DaysInARowClimbTheJackpotAndAMissedDayStartsAgain) {
  UseWheel();
  remote::Config().MvChangeDayHour.SetTestValue("4");
  FirstLaunchAt(12);
  Prefs& prefs = Prefs::Instance();
  std::vector<int> days;
  for (int day = 0; day < 4; ++day) {
    // The day index moves only when IfAvailable is called, so each day needs its own call. Noon is
    // past the boundary hour 4, and 2 to 5 March are thus four wheel days in a row.
    Clock::Set(DateTime(2026, 3, 2 + day, 12));
    WheelFortuneDialogHelper::IfAvailable(true);
    days.push_back(prefs.WheelFortuneDateIndexDay());
  }
  EXPECT_THAT(days, ElementsAre(0, 1, 2, 0)) << "The series wraps after the jackpot's last step.";
  Clock::Set(DateTime(2026, 3, 6, 3));
  WheelFortuneDialogHelper::IfAvailable(true);
  EXPECT_EQ(prefs.WheelFortuneDateIndexDay(), 0) << "Before 4 o'clock it is still the day before.";
  Clock::Set(DateTime(2026, 3, 6, 4));
  WheelFortuneDialogHelper::IfAvailable(true);
  EXPECT_EQ(prefs.WheelFortuneDateIndexDay(), 1);
  // The last call was in the day that began on 6 March at 4:00. The day from 7 to 8 March passed
  // without one, so the series begins again at 0.
  Clock::Set(DateTime(2026, 3, 8, 12));
  WheelFortuneDialogHelper::IfAvailable(true);
  EXPECT_EQ(prefs.WheelFortuneDateIndexDay(), 0) << "A whole day was missed.";
}

}  // namespace
}  // namespace morvane::economy
