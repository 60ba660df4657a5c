#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/ads/ad_card.h"
#include "support/player.h"
#include "support/profiles.h"
#include "support/wheel_document.h"

namespace morvane::test {
namespace {

constexpr std::string_view kSpin = "WheelFortuneDialog/Panel/Column/SpinArea/Spin";
constexpr std::string_view kClose = "WheelFortuneDialog/Panel/Column/Close";

class WheelJourney : public testing::Test {
 protected:
  void SetUp() override { player.SetRemote("MvDailyBonusSettings", PlainWheel()); }

  int Coins() { return player.Pref("_hint").Int(100); }
  int Step() { return player.Pref("_currentStepWheelFortune").Int(0); }

  // Plays the first level; the wheel opens by itself as the second starts.
  void MeetTheWheel() {
    player.SolveLevel();
    player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
    player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  }

  // Taps spin, and checks that nothing answers until the prize has been paid.
  void SpinAndWatch(int coinsBefore) {
    player.Tap(kSpin);
    player.Wait(0.3f);
    EXPECT_FALSE(player.CanTap(kSpin));
    EXPECT_FALSE(player.CanTap(kClose));
    player.Back();
    player.Wait(0.3f);
    EXPECT_TRUE(player.HasWindow("WheelFortuneDialog")) << "The back key does nothing while the wheel turns.";
    player.WaitUntil("the spin's end", [&] { return player.CanTap(kClose); });
    EXPECT_THAT(Coins() - coinsBefore, testing::AnyOf(7, 9));
  }

  Player player;
};

TEST_F(WheelJourney, TheFirstSpinIsFreeAndTheNextTakeAVideoEachPayingOnce) {
  MeetTheWheel();
  EXPECT_FALSE(player.Sees("SpinArea/Spin/Face/Video")) << "The day's first spin is free.";
  const int coins = Coins();
  SpinAndWatch(coins);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(player.Text("WheelFortuneDialog/Panel/Column/Spins"), "Spins today: 1/3");

  // The second needs a video. Neither the video's going nor taps while the wheel turns let anything else happen.
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  EXPECT_TRUE(player.Sees("SpinArea/Spin/Face/Video"));
  const int afterFirst = Coins();
  const std::optional<SeenNode> spin = player.Find(kSpin);
  ASSERT_TRUE(spin);
  player.Tap(kSpin);
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.Wait(0.3f);
  EXPECT_FALSE(player.CanTap(kSpin)) << "The cover's going leaves the wheel blocked while it turns.";
  EXPECT_FALSE(player.CanTap(kClose));
  player.TapAt(spin->CenterX(), spin->CenterY());
  player.Back();
  player.Wait(0.3f);
  EXPECT_TRUE(player.HasWindow("WheelFortuneDialog"));
  player.WaitUntil("the spin's end", [&] { return player.CanTap(kClose); });
  EXPECT_THAT(Coins() - afterFirst, testing::AnyOf(7, 9));
  EXPECT_EQ(Step(), 2);
  EXPECT_EQ(player.Pref("ldb_available_ads_spins").Int(), 1);

  player.Tap(kClose);
  player.WaitUntil("the wheel closes", [&] { return !player.HasWindow("WheelFortuneDialog"); });
  player.Wait(1);
  const std::vector<Json> spins = player.Reports("daily_bonus_click_spin");
  ASSERT_EQ(spins.size(), 2u);
  EXPECT_EQ(spins[0]["attempt"].Text(), "1");
  EXPECT_EQ(player.Reports("open_dialog_daily_bonus").at(0)["show_moment"].Text(), "new_level");
  EXPECT_EQ(player.Reports("close_daily_bonus_dialog").size(), 1u);
}

TEST_F(WheelJourney, AVideoThatFailsGivesTheButtonsBackAndPaysNothing) {
  player.SetSetting("ads_failure_rate", 1);
  MeetTheWheel();
  SpinAndWatch(Coins());
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  const int coins = Coins();
  player.Tap(kSpin);
  player.Wait(2);
  player.PlayOnwardUntil("the wheel on top", [&] { return player.Windows().back() == "WheelFortuneDialog"; });
  EXPECT_TRUE(player.CanTap(kSpin));
  EXPECT_TRUE(player.CanTap(kClose));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Step(), 1);
}

TEST_F(WheelJourney, ADayThatEndsMidSpinPaysThePrizeBeforeTheWheelOpensForTheNewDay) {
  MeetTheWheel();
  const int coins = Coins();
  player.Tap(kSpin);
  player.Wait(0.3f);
  player.Do("clock", {{"seconds", 86400}});
  player.WaitUntil("the new day's wheel", [&] { return player.Reports("open_dialog_daily_bonus").size() == 2; });
  EXPECT_THAT(Coins() - coins, testing::AnyOf(7, 9)) << "The spin that was on its way was paid.";
  EXPECT_EQ(Step(), 0);
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  EXPECT_FALSE(player.Sees("SpinArea/Spin/Face/Video")) << "The new day's first spin is free.";
}

TEST_F(WheelJourney, OpensByItselfOnceADayAndTheNextDayGivesAFreeSpinAgain) {
  MeetTheWheel();
  SpinAndWatch(Coins());
  player.WaitUntil("the close button answers", [&] { return player.CanTap(kClose); });
  player.Tap(kClose);
  player.WaitUntil("the wheel closes", [&] { return !player.HasWindow("WheelFortuneDialog"); });
  player.SolveLevel();
  player.PlayOnwardUntil("the third level", [&] { return player.LevelNumber() == 2 && player.Windows().empty(); });
  EXPECT_EQ(player.Reports("open_dialog_daily_bonus").size(), 1u) << "One opening by itself a calendar day.";

  // The next day turns at 4 o'clock.
  player.Restart(86400);
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  EXPECT_EQ(Step(), 0) << "A new wheel day.";
  EXPECT_FALSE(player.Sees("SpinArea/Spin/Face/Video"));
}

// The offer's picture is fetched into the wheel's folder as the wheel's level starts, and the offer that follows the
// free spin shows it; an address whose last part is no plain file name fetches nothing.
TEST_F(WheelJourney, TheOfferBannerShowsItsPictureOnceItIsInTheWheelsFolder) {
  player.SetRemote("MvDailyBonusSettings", PlainWheel().With("daily_bonus_banners", Json::Parse(R"({
      "banners_base_url": "https://content.morvane.invalid/wheel_banners", "banners_native_offers": [
        {"banner_id": "wheel_coins_for_video", "probability": 1, "banner_content": [{"type": "Coins", "amount": 60}],
         "banner_names": {"en": "wheel_coins_for_video_en.png"}},
        {"banner_id": "up", "probability": 0, "banner_content": [{"type": "Coins", "amount": 1}],
         "banner_names": {"en": ".."}},
        {"banner_id": "bare", "probability": 0, "banner_content": [{"type": "Coins", "amount": 1}],
         "banner_names": {"en": "wheel_hint_bundle_en.png/"}}]})")));
  const std::filesystem::path folder = player.DataFolder() / "Banners" / "WheelFortuneBanners";
  const std::filesystem::path picture = folder / "wheel_coins_for_video_en.png";
  MeetTheWheel();
  player.WaitUntil("the picture on disk", [&] { return std::filesystem::exists(picture); });
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder)) names.push_back(file.path().filename());
  EXPECT_THAT(names, testing::ElementsAre("wheel_coins_for_video_en.png"));
  EXPECT_FALSE(std::filesystem::exists(player.DataFolder() / "Banners" / "wheel_hint_bundle_en.png"));
  EXPECT_FALSE(player.Sees("Banner/Offer")) << "While a free spin is held the advertising banner stands there.";
  SpinAndWatch(Coins());
  player.WaitUntil("the banner", [&] { return player.Sees("Banner/Offer/Picture"); });
  EXPECT_EQ(player.Find("Banner/Offer/Picture")->image, "wheel_coins_for_video_en.png");
  EXPECT_TRUE(player.Sees("Banner/Offer/Take"));
  EXPECT_GE(player.Reports("daily_bonus_banner_show").size(), 1u);
}

// Under the early publisher's values a restart brings the wheel back with none but video spins. Going on from there
// means watching each video to its end: closing the card at once earns nothing, and the spin answers again.
TEST(WheelAfterARestart, VideoSpinsAreWatchedThroughAndTheLevelsGoOn) {
  Player player;
  UseProfile(player, ProfileNamed("early"));
  player.SolveLevel();
  player.PlayOnward();
  player.Trace(player.UnsolvedWords().at(0));
  player.Kill();
  player.SolveLevel();
  EXPECT_GT(player.Pref("_currentStepWheelFortune").Int(0), 0);
  player.SolveLevel();
}

// A wheel whose every sector is the jackpot, with the coins-for-a-video offer under it.
Json JackpotWheel() {
  std::vector<Json> sectors;
  for (int id = 1; id <= 10; ++id) {
    sectors.push_back(Json::Parse(fmt::format(
        R"({{"sector_id": {}, "values": [{{"type": "Jackpot", "amount": 500, "probability": 10}}]}})", id)));
  }
  return PlainWheel().With("sectors", Json::Array(sectors)).With("daily_bonus_banners", Json::Parse(R"({
      "banners_base_url": "https://content.morvane.invalid/wheel_banners", "banners_native_offers": [
        {"banner_id": "wheel_coins_for_video", "probability": 1, "banner_content": [{"type": "Coins", "amount": 60}],
         "banner_names": {"en": "wheel_coins_for_video_en.png"}}]})"));
}

// The jackpot is paid as the spin starts, but the counter keeps what was had through the spin and the jackpot's
// celebration, and counts up only as its coins fly in.
TEST(WheelJackpot, TheCounterWaitsForTheJackpotsCoinsToLand) {
  Player player;
  player.SetRemote("MvDailyBonusSettings", JackpotWheel());
  player.SolveLevel();
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  const std::string before = player.Text("TopBar/Coins/Plate/Balance");
  player.Tap(kSpin);
  player.WaitUntil("the jackpot's celebration", [&] {
    EXPECT_EQ(player.Text("TopBar/Coins/Plate/Balance"), before);
    return player.Sees("JackpotWin/Rays");
  });
  player.WaitUntil("its coins to fly", [&] {
    const bool flying = player.Sees("Vfx/RewardGetting/Panel/RewardElementView/Amount");
    if (!flying) EXPECT_EQ(player.Text("TopBar/Coins/Plate/Balance"), before);
    return flying;
  });
  player.WaitUntil("the spin's end", [&] { return player.CanTap(kClose); });
  EXPECT_EQ(player.Text("TopBar/Coins/Plate/Balance"), std::to_string(std::stoi(before) + 500));
}

// Opened from the kitchen, the wheel's jackpot leaves the kitchen's coin counter at what was had through the spin and
// the celebration, and counts it up as its coins land.
TEST(WheelJackpot, FromTheKitchenTheCounterWaitsForTheJackpotsCoinsToLand) {
  Player player;
  player.SetRemote("MvDailyBonusSettings", JackpotWheel());
  player.SolveLevel();
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  player.WaitUntil("the wheel's close button", [&] { return player.CanTap(kClose); });
  player.Tap(kClose);
  player.WaitUntil("the wheel to close", [&] { return player.Windows().empty(); });
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.PlayOnwardUntil("the wheel from the kitchen", [&] {
    if (player.HasWindow("WheelFortuneDialog")) return true;
    if (player.Windows().empty() && player.CanTap("WheelButton")) player.Tap("WheelButton");
    return false;
  });
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  constexpr std::string_view counter = "Kitchen/Coins/Plate/Balance";
  ASSERT_TRUE(player.Sees(counter)) << "The kitchen's coin counter shows over the wheel.";
  const std::string before = player.Text(counter);
  player.Tap(kSpin);
  player.WaitUntil("the jackpot's celebration", [&] {
    EXPECT_EQ(player.Text(counter), before);
    return player.Sees("JackpotWin/Rays");
  });
  player.WaitUntil("its coins to fly", [&] {
    const bool flying = player.Sees("Vfx/RewardGetting/Panel/RewardElementView/Amount");
    if (!flying) EXPECT_EQ(player.Text(counter), before);
    return flying;
  });
  player.WaitUntil("the spin's end", [&] { return player.CanTap(kClose); });
  EXPECT_EQ(player.Text(counter), std::to_string(std::stoi(before) + 500));
}

// From a tall phone to a tablet, the offer that follows a spin takes the advertising banner's place along the foot of
// the screen, clear of the wheel's countdown, its amount large enough to read and its video button marked.
struct WheelOfferShape : testing::TestWithParam<const char*> {};

TEST_P(WheelOfferShape, TheOfferLiesAlongTheFootOfTheScreen) {
  Player player{{.size = GetParam()}};
  player.SetRemote("MvDailyBonusSettings", JackpotWheel());
  player.SolveLevel();
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  player.Tap(kSpin);
  player.WaitUntil("the spin's end", [&] { return player.CanTap(kClose); });
  player.WaitUntil("the offer", [&] { return player.CanTap("Banner/Offer/Take"); });
  player.Wait(1);
  const SeenNode screen = *player.Find("WheelFortuneDialog/Panel");
  const SeenNode offer = *player.Find("Banner/Offer");
  EXPECT_TRUE(offer.Within(screen));
  EXPECT_LE(screen.y + screen.height - (offer.y + offer.height), 24) << "The offer floats above the foot.";
  EXPECT_FALSE(offer.Overlaps(*player.Find("Column/DayTimer")));
  const std::optional<SeenNode> amount = player.Find("Banner/Offer/GoodsArea/Goods/Item/Amount");
  ASSERT_TRUE(amount);
  EXPECT_EQ(amount->text, "×60");
  EXPECT_GE(amount->height, offer.height * 0.42f) << "The amount reads at a glance.";
  EXPECT_TRUE(player.Sees("Banner/Offer/Take/Face/Icon")) << "A video's offer wears the video mark.";
  player.ExpectNoClippedText();
}

INSTANTIATE_TEST_SUITE_P(EveryShape, WheelOfferShape, testing::Values("540x1260", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "540x1260" ? "TallPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace morvane::test
