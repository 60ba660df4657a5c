/*
 * Drives the advertising client's test screen through a simulated player and reads back the texts
 * that the screen shows. The fixture sets its preference and remote flag before the game first
 * starts, and Open then walks from the settings through the developer's panel to the screen. One
 * test follows loading, showing, closing and hiding; the other quits the game between changes of
 * the network switches, since the client reads them at its start.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/player.h"

namespace morvane::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The networks that the panel lists; the game switches the other six off by itself.
constexpr std::array kPanelNetworks{"admob",     "unity",    "pangle",     "liftoff",   "a4g",    "fyber",
                                    "my_target", "flurry",   "mopub",      "mintegral", "vungle", "bidmachine",
                                    "adcolony",  "applovin", "amazon_ads", "ironsource"};

// The advertising client's test screen, opened from the developer's panel, with the network on.
class AdTestScreen : public testing::Test {
 protected:
  void SetUp() override {
    player.SetPref("_firstLoading", false);
    player.SetRemote("MvCheatPanel", true);
  }

  // Works on a game that was quit as well, because PlayOnward starts it again. Preferences set
  // between Quit and Open are therefore in place when the client starts.
  void Open() {
    player.PlayOnward();
    player.Tap("SettingsButton");
    player.WaitForWindow("SettingsDialog");
    player.Wait(0.6f);
    player.Tap("TestPanel");
    player.WaitForWindow("TestDialog");
    player.Wait(0.6f);
    player.Tap("AdTestScreen");
    player.Wait(0.5f);
  }

  // Only when MORVANE_SHEET names a folder for the pictures.
  void Picture(std::string_view name) {
    if (const char* folder = std::getenv("MORVANE_SHEET")) {
      // The screen size goes into the file name, so runs at different sizes keep separate
      // pictures: "ad_test_screen" at 480x1120 becomes ad_test_screen_480x1120.png.
      player.Screenshot(std::filesystem::path(folder) / fmt::format("{}_{}.png", name, player.launch.size));
    }
  }

  std::string Fill(std::string_view unit) { return player.Text(fmt::format("Units/{}/Fill", unit)); }
  std::string Results(std::string_view unit) { return player.Text(fmt::format("Units/{}/Results", unit)); }

  Player player;
};

TEST_F(AdTestScreen, ShowsEachUnitWithItsNetworkAndShowsOneWithoutAWordToTheGame) {
  Open();
  ASSERT_TRUE(player.Sees("AdsTestScreen/Panel/Frame/Paper/Units"));
  for (const char* unit : {"Banner", "Interstitial", "Rewarded", "Native"}) {
    // Results may only be read after this wait, as the "Loaded from" line belongs to a finished
    // load.
    player.WaitUntil("the unit to load", [&] { return Fill(unit).starts_with("Ready, from "); });
    EXPECT_THAT(Results(unit), StartsWith("Loaded from ")) << unit;
  }
  EXPECT_THAT(player.Text("Paper/Networks"), HasSubstr("Off: inmobi, tapjoy, startapp, smaato, chartboost, ogury"));
  Picture("ad_test_screen");

  player.Tap("Units/Rewarded/Show");
  player.WaitFor("AdCard/Card");
  Picture("ad_test_screen_rewarded");
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("AdCard/Card"));
  // Results lists the newest event first, so "Closed early" stands above the "Shown" that came
  // before it.
  EXPECT_THAT(Results("Rewarded"), HasSubstr("Closed early\nShown"));
  EXPECT_EQ(player.Windows(), std::vector<std::string>{"TestDialog"}) << "The game heard nothing of it.";

  // The banner's Show button is a toggle: the first tap brings the banner up, the second takes it
  // down and puts "Hidden" on top.
  player.Tap("Units/Banner/Show");
  player.Wait(0.3f);
  EXPECT_TRUE(player.Sees("AdCard/Banner"));
  player.Tap("Units/Banner/Show");
  player.Wait(0.3f);
  EXPECT_FALSE(player.Sees("AdCard/Banner"));
  EXPECT_THAT(Results("Banner"), StartsWith("Hidden\nShown"));

  player.Back();
  player.Wait(0.3f);
  EXPECT_FALSE(player.Sees("AdsTestScreen/Panel/Frame/Paper/Units")) << "The back key closes it.";
  EXPECT_TRUE(player.CanTap("TestDialog/Panel/Frame/Close")) << "The panel is there again.";
}

TEST_F(AdTestScreen, TheNetworksThatTheTesterSwitchedOffGiveNothing) {
  // The client hears of the switches as it starts, once the remote flag is known.
  player.PlayOnward();
  player.Quit();
  player.SetPref("_isTestAdsNetworks", true);
  for (const char* network : kPanelNetworks) {
    // The entries are plain character pointers, so the string_view makes this compare text and not
    // addresses. The name joins the key without a separator, as in "_stateTestAdsNetworkunity".
    if (std::string_view(network) != "applovin") player.SetPref(fmt::format("_stateTestAdsNetwork{}", network), false);
  }
  Open();
  for (const char* unit : {"Interstitial", "Rewarded", "Native"}) {
    // Waiting for any end of loading, not just for "Ready", lets a unit without an advertisement
    // reach the check below, which then prints its text.
    player.WaitUntil("the unit to load", [&] { return Fill(unit) != "Loading..."; });
    EXPECT_EQ(Fill(unit), "Ready, from applovin") << "The one network left on.";
  }
  EXPECT_THAT(player.Text("Paper/Networks"), StartsWith("1 networks on."));

  // Switching off applovin, the last one left, takes the panel's networks from one to none, and
  // again needs a fresh start to be heard.
  player.Quit();
  player.SetPref("_stateTestAdsNetworkapplovin", false);
  Open();
  for (const char* unit : {"Interstitial", "Rewarded", "Native"}) {
    player.WaitUntil("the unit to give up", [&] { return Fill(unit) != "Loading..."; });
    EXPECT_EQ(Fill(unit), "Nothing to show") << unit;
    EXPECT_THAT(Results(unit), StartsWith("No fill: every network is off")) << unit;
  }
  EXPECT_FALSE(player.CanTap("Units/Interstitial/Show"));
}

}  // namespace
}  // namespace morvane::test
