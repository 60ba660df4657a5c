#include <gmock/gmock.h>

#include "economy/ads/ad_card.h"
#include "support/player.h"

namespace morvane::test {
namespace {

// Pacing that lets an interstitial come at the first level's end.
void AllowInterstitials(Player& player) {
  player.SetRemote("MvInterstitialLevelStart", 0);
  player.SetRemote("MvNoFullscreenAdsStartDelay", 0);
  player.SetRemote("MvInterstitialProb", 100);
}

// Wins a level and asks its level-complete window for the next one; an interstitial that is due comes first.
void SolveAndGoOn(Player& player) {
  constexpr std::string_view kNext = "FinalLevelDialog/Panel/Frame/Paper/Primary";
  player.SolveLevel();
  player.WaitUntil("the next button answers", [&] { return player.CanTap(kNext); });
  player.Tap(kNext);
}

bool Overlaps(const SeenNode& a, const SeenNode& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AdsJourney, AnInterstitialBetweenLevelsIsClosedAndTheNextLevelStarts) {
  Player player;
  AllowInterstitials(player);
  SolveAndGoOn(player);
  player.WaitFor("AdCard/Card/Panel/Marker");
  EXPECT_EQ(player.Text("AdCard/Card/Panel/Marker"), "Advertisement");
  EXPECT_FALSE(player.Sees("Countdown")) << "An interstitial pays nothing, so it counts nothing down.";
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
  EXPECT_FALSE(player.Sees("AdCard/Card/Panel/Marker"));

  EXPECT_EQ(player.Reports("ad_show_interstitial").size(), 1);
  EXPECT_EQ(player.Reports("ad_show_interstitial").at(0)["placement"].Text(), "FullscreenCompleteLevelFurther");
  EXPECT_EQ(player.Reports("ad_revenue_interstitial").size(), 1);
  EXPECT_EQ(player.Reports("Ad_Shown_Interstitial").at(0)["Placement"].Text(), "CompleteLevelNext");
}

// The game ends as the player closes an advertisement, while the client is still telling the game about it.
TEST(AdsJourney, QuittingAsAnAdvertisementClosesEndsCleanlyAndTheNextStartPlaysOn) {
  Player player;
  AllowInterstitials(player);
  SolveAndGoOn(player);
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.Quit();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
}

// Asked for at the level's end itself, the interstitial comes before the hands take the pizza, and so before the
// level-complete window; the window's own one then stays away.
TEST(AdsJourney, AnInterstitialAtTheLevelsEndComesBeforeThePizzaIsTaken) {
  Player player;
  AllowInterstitials(player);
  player.SetRemote("MvFullscreenCompleteLevelPlacement", "FullscreenCompleteLevel");
  player.SolveLevel();
  player.WaitFor("AdCard/Card/Panel/Marker");
  EXPECT_FALSE(player.HasWindow("FinalLevelDialog"));
  EXPECT_TRUE(player.Sees("Platter/Pizza/PizzaView/Dough")) << "The pizza waits on its plate.";
  player.Tap("AdCard/Card/Panel/Frame/Close");
  constexpr std::string_view kNext = "FinalLevelDialog/Panel/Frame/Paper/Primary";
  player.WaitUntil("the next button answers", [&] { return player.CanTap(kNext); });
  player.Tap(kNext);
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
  const std::vector<Json> shown = player.Reports("ad_show_interstitial");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["placement"].Text(), "FullscreenCompleteLevel");
}

// The player leaves and comes back the moment the level's end interstitial is closed, before the game has heard that
// it was: the return brings no second one over it, and the level still ends.
TEST(AdsJourney, LeavingAsTheLevelsEndInterstitialClosesNeitherStacksAnotherNorHoldsUpTheLevel) {
  Player player;
  AllowInterstitials(player);
  player.SetRemote("MvFullscreenCompleteLevelPlacement", "FullscreenCompleteLevel");
  player.SetRemote("MvInterstitialBgDelay", 0);
  player.SolveLevel();
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.StayAway(1);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AdCard/Card/Panel/Marker"));
  player.WaitForWindow("FinalLevelDialog");
  EXPECT_EQ(player.Reports("ad_show_interstitial").size(), 1u);
}

TEST(AdsJourney, InterstitialsKeepTheirDistanceAndLeaveOutAPlayerWithoutAdvertising) {
  Player player;
  AllowInterstitials(player);
  player.SetRemote("MvInterstitialDelay", 5);
  SolveAndGoOn(player);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  SolveAndGoOn(player);
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 2) << "The second level's end came within the five minutes.";
  EXPECT_EQ(player.Reports("ad_show_interstitial").size(), 1);

  player.Restart(3600);
  player.SetPref("_ads", false);
  SolveAndGoOn(player);
  player.PlayOnward();
  EXPECT_EQ(player.Reports("ad_show_interstitial").size(), 1);
}

TEST(AdsJourney, OfflineNoAdvertisementComesAndTheLevelsGoOn) {
  Player player({.offline = true});
  AllowInterstitials(player);
  player.SetRemote("MvBannerLevelStart", 0);
  player.SolveLevel();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
  EXPECT_FALSE(player.Sees("AdCard/Card/Panel/Marker"));
  EXPECT_FALSE(player.Sees("AdCard/Banner"));
}

TEST(AdsJourney, TheBannerRunsAlongTheBottomAndCoversNoControl) {
  Player player;
  player.SetRemote("MvBannerLevelStart", 0);
  player.PlayOnward();
  player.WaitFor("AdCard/Banner");
  const SeenNode banner = *player.Find("AdCard/Banner");
  EXPECT_NEAR(banner.y + banner.height, 1136, 1);
  for (const SeenNode& node : player.Tree()) {
    if (!node.tappable || node.path.find("Advertising/") != std::string::npos) continue;
    EXPECT_FALSE(Overlaps(node, banner)) << node.path;
  }
  player.Wait(1);
  ASSERT_EQ(player.Reports("ad_show_banner").size(), 1);
  EXPECT_EQ(player.Reports("ad_show_banner").at(0)["type"].Text(), "BannerOnGameScreen");
}

// The banner's mark, name, slogan and link fit in every language, on the narrowest phone.
struct AdBannerWords : testing::TestWithParam<const char*> {};

TEST_P(AdBannerWords, FitInTheBanner) {
  Player player{{.size = "480x1120", .locale = GetParam()}};
  player.SetRemote("MvBannerLevelStart", 0);
  player.PlayOnward();
  player.WaitFor("AdCard/Banner");
  player.Wait(1);
  player.ExpectNoClippedText();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, AdBannerWords, testing::Values("en", "de", "fr", "es", "pt", "ru", "it"));

TEST(AdsJourney, ComingBackAfterAWhileShowsOneInterstitialAndItsOwnScreenDoesNotCountAsLeaving) {
  Player player;
  AllowInterstitials(player);
  player.SetRemote("MvInterstitialBgDelay", 60);
  player.PlayOnward();
  player.StayAway(30);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AdCard/Card/Panel/Marker")) << "Half a minute is not long enough.";

  player.StayAway(120);
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.Wait(2);
  EXPECT_FALSE(player.Sees("AdCard/Card/Panel/Marker")) << "Closing the advertisement is no return from afar.";
  EXPECT_EQ(player.Reports("ad_show_interstitial").at(0)["placement"].Text(), "FullscreenFromBackground");
  EXPECT_TRUE(player.State()["playing"].Bool());
}

// The first town's last level ends with its gift box on the level-complete window.
class TownGift : public testing::Test {
 protected:
  void SetUp() override {
    for (int level = 1; level < kLevelsOfTheFirstTown; ++level) SolveAndGoOn(player);
    player.SolveLevel();
    player.WaitUntil("the box is open", [&] { return player.CanTap("Rewarded/Video/Button"); });
    credited = Coins();
    creditedGoods = Goods();
  }
  int Coins() { return player.Pref("_hint").Int(); }
  // The locked part may hold coins or hints, by chance.
  int Goods() {
    return Coins() + player.Pref("HintLetterData").Int() + player.Pref("HintLightningData").Int() +
           player.Pref("HintPointerData").Int();
  }

  static constexpr int kLevelsOfTheFirstTown = 5;
  Player player;
  int credited = 0;
  int creditedGoods = 0;
};

TEST_F(TownGift, AWatchedVideoPaysTheLockedPartOnce) {
  player.Tap("Rewarded/Video/Button");
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.WaitUntil("a chain bursts", [&] {
    const std::vector<SeenNode> tree = player.Tree();
    return std::ranges::any_of(tree, [](const SeenNode& node) {
      return node.path.starts_with("Gift/GiftBox") && node.path.ends_with("/One");
    });
  });
  player.Wait(2);
  const int paid = Goods();
  EXPECT_GT(paid, creditedGoods);
  player.PlayOnward();
  EXPECT_EQ(Goods(), paid);
  EXPECT_EQ(player.LevelNumber(), kLevelsOfTheFirstTown);
}

TEST_F(TownGift, TheFreePartIsCreditedOnceEvenIfTheGameIsKilledWhileItShows) {
  EXPECT_GT(credited, 0);
  player.Kill();
  player.PlayOnward();
  EXPECT_EQ(Coins(), credited);
}

}  // namespace
}  // namespace morvane::test
