/*
 * Opens the game with links that carry an enciphered grant and checks what the grant changes:
 * coins, hints, the level and advertising. `LinkOf` makes each valid link with the password and
 * salt that the game is given as settings. `launch.open` holds the link for the next start, so
 * each journey sets it, starts or restarts, waits, and then reads the preferences and reports. A
 * link stays set until it is replaced or cleared, which lets a plain restart deliver it twice.
 */
#include <gmock/gmock.h>

#include "engine/util/crypto.h"
#include "engine/util/strings.h"
#include "frame/storage/data_encrypt.h"
#include "support/player.h"

namespace morvane::test {
namespace {

constexpr std::string_view kPassword = "k3Kh2cU7tra1danF7gx1";
constexpr std::string_view kSalt = "00112233aabbccff";

// A link as the publisher makes it: the grant enciphered, then percent-encoded behind "?link=".
std::string LinkOf(std::string_view grant) {
  // The setting holds the salt as hex text, while the cipher takes the bytes: 16 digits make 8
  // bytes.
  const std::string salt = crypto::FromHex(kSalt).value();
  // Percent-encoding keeps signs such as `+`, `=` and `&` in the enciphered text from being read
  // as part of the query.
  return "https://morvane.invalid/grant?link=" +
         strings::PercentEncode(frame::DataEncrypt::Encrypt(grant, kPassword, salt));
}

struct DeepLinks : testing::Test {
  DeepLinks() {
    player.SetSetting("deep_link_password", std::string(kPassword));
    player.SetSetting("deep_link_salt", std::string(kSalt));
    // A grant names its player, so the id is fixed here for the links to match or miss.
    player.SetPref("_uniqueIdPlayer", "player-one");
    // The granted level is the hint tutorial's, whose free hints would blur the granted ones.
    player.SetPref("_tutorialDialog:Hint", false);
  }

  int Coins() { return player.Pref("_hint").Int(); }

  Player player{{.offline = true}};
};

TEST_F(DeepLinks, AGrantIsAppliedOnceAndOnlyForItsPlayer) {
  player.launch.open = LinkOf(R"({"player_unique_guid":"player-one","guid":"g-1","amount_coins":50,"hint":2,)"
                              R"("levels":[{"language":"En","number_level":4}]})");
  player.Tap("Primary");  // The terms of the first launch.
  player.Wait(6);
  // 100 coins at the start and 50 from the grant.
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 2);
  // The grant counts levels from one and `LevelNumber()` from zero, so its 4 is 3 here.
  EXPECT_EQ(player.LevelNumber(), 3);
  ASSERT_EQ(player.Reports("deep_link").size(), 1u);
  EXPECT_EQ(player.Reports("deep_link")[0]["guid"].Text(), "g-1");

  player.Restart();
  player.Wait(6);
  EXPECT_EQ(Coins(), 150) << "The same link a second time.";

  player.launch.open = LinkOf(R"({"player_unique_guid":"player-two","guid":"g-2","amount_coins":50})");
  player.Restart();
  player.Wait(6);
  EXPECT_EQ(Coins(), 150) << "Another player's link.";
  EXPECT_EQ(player.Reports("deep_link").size(), 1u);
}

TEST_F(DeepLinks, ADamagedOrBadGrantChangesNothingAndABadLevelLeavesItForLater) {
  player.Tap("Primary");  // The terms of the first launch.
  player.Wait(6);
  // One payload not made by `LinkOf`, one link cut off inside the parameter's name, and one
  // properly enciphered grant whose level 0 lies below the first. The last must withhold its coins
  // too: a grant applies whole or not at all.
  for (const std::string& link : {std::string("https://morvane.invalid/grant?link=bm90IGEgZ3JhbnQ%3D"),
                                  std::string("https://morvane.invalid/grant?li"),
                                  LinkOf(R"({"player_unique_guid":"player-one","guid":"g-3","amount_coins":50,)"
                                         R"("levels":[{"language":"En","number_level":0}]})")}) {
    player.launch.open = link;
    player.Restart();
    player.Wait(6);
    EXPECT_EQ(Coins(), 100) << link;
  }
  // The same guid as the refused grant. It pays now only if the refusal did not mark `g-3` as
  // used.
  player.launch.open = LinkOf(R"({"player_unique_guid":"player-one","guid":"g-3","amount_coins":50})");
  player.Restart();
  player.Wait(6);
  EXPECT_EQ(Coins(), 150) << "The corrected grant is applied in full.";
}

// Stands outside the fixture, whose constructor would set the password.
TEST(DeepLinksWithoutPassword, AreRefusedAndThePasswordIsNeverLogged) {
  Player player{{.offline = true}};
  player.expectedErrors = 0;
  player.SetPref("_uniqueIdPlayer", "player-one");
  player.launch.open = LinkOf(R"({"player_unique_guid":"player-one","guid":"g-1","amount_coins":50})");
  player.Tap("Primary");  // The terms of the first launch.
  player.Wait(6);
  EXPECT_EQ(player.Pref("_hint").Int(), 100);
  EXPECT_THAT(player.Log(), testing::HasSubstr("no deep-link password is set"));
  EXPECT_THAT(player.Log(), testing::Not(testing::HasSubstr(std::string(kPassword))));
}

TEST(DeepLinksAndAdvertising, AGrantThatRemovesAdvertisingEndsTheBannerAndInterstitialsForGood) {
  Player player;
  player.SetSetting("deep_link_password", std::string(kPassword));
  player.SetSetting("deep_link_salt", std::string(kSalt));
  player.SetPref("_uniqueIdPlayer", "player-one");
  // These values let advertising come from the first level, without delay and at full probability,
  // so its absence later is due to the grant.
  player.SetRemote("MvBannerLevelStart", 0);
  player.SetRemote("MvInterstitialLevelStart", 0);
  player.SetRemote("MvNoFullscreenAdsStartDelay", 0);
  player.SetRemote("MvInterstitialProb", 100);
  player.SetRemote("MvInterstitialDelay", 0);
  player.PlayOnward();
  player.WaitFor("AdCard/Banner");

  player.launch.open = LinkOf(R"({"player_unique_guid":"player-one","guid":"g-ads","disable_ads":true})");
  player.Restart();
  player.PlayOnward();
  player.Wait(3);
  EXPECT_FALSE(player.Sees("AdCard/Banner"));
  EXPECT_EQ(player.Pref("_ads").Int(), 0);
  // Counted once the grant has applied, so that any banner shown from here on makes the last check
  // fail.
  const size_t banners = player.Reports("ad_show_banner").size();
  for (int level = 0; level < 2; ++level) {
    player.SolveLevel();
    player.PlayOnward();
  }
  // With no link and an hour gone by, only what the game saved can still keep advertising away.
  player.launch.open.clear();
  player.Restart(3600);
  player.PlayOnward();
  player.Wait(3);
  EXPECT_FALSE(player.Sees("AdCard/Banner"));
  EXPECT_THAT(player.Reports("ad_show_interstitial"), testing::IsEmpty());
  EXPECT_EQ(player.Reports("ad_show_banner").size(), banners);
}

}  // namespace
}  // namespace morvane::test
