/*
 * Checks the windows that can meet the player as the second level starts: the request for a
 * rating, the two sign-in offers and the welcome gift. Remote values set before the first level is
 * solved decide which of them comes. The helper then leaves that level through its final window,
 * and the test answers the window that follows. The outcome is read from coins, preferences,
 * opened links and reports. Most tests then solve another level, to see whether the window comes
 * again.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

// Leaves the first level, and returns as the second starts.
void OnToTheSecondLevel(Player& player) {
  player.SolveLevel();
  // The button is tapped here directly, and not through PlayOnward, which goes on through windows
  // and could answer the very one that a test is waiting for.
  player.WaitForWindow("FinalLevelDialog");
  player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
}

// Brings the request up and gathers its stars, so that each test starts with the window at rest
// and no star chosen.
class RatingRequest : public testing::Test {
 protected:
  void SetUp() override {
    // Both values have to be in place before the first level is left, since the request is decided
    // as the second one starts.
    player.SetRemote("MvFirstAssessmentDialogLvl", 0);
    player.SetRemote("MvNextLevelAskingRate", Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
    OnToTheSecondLevel(player);
    player.WaitForWindow("BeggarDialog");
    player.Wait(1);
    // The stars share one path ending, so a search by name could not tell them apart. Their order
    // in the tree gives the index: stars[0] is the first, stars[4] the fifth.
    for (const SeenNode& node : player.Tree()) {
      if (node.path.ends_with("Stars/Star")) stars.push_back(node);
    }
    // GoogleTest does not run a test's body after a fatal failure in SetUp, so Slide can rely on
    // the indexes 0 to 4.
    ASSERT_EQ(stars.size(), 5u);
  }

  // Presses on one star, moves to another and lets go there. With both indexes equal it is a plain
  // tap: Slide(2, 2) chooses the third star. The indexes are not checked.
  void Slide(int from, int to) {
    player.Do("down", {{"x", Json(stars[from].CenterX())}, {"y", Json(stars[from].CenterY())}});
    player.Do("move", {{"x", Json(stars[to].CenterX())}, {"y", Json(stars[to].CenterY())}});
    player.Do("up", {{"x", Json(stars[to].CenterX())}, {"y", Json(stars[to].CenterY())}});
    player.Wait(1.5f);
  }

  Player player{{.offline = true}};
  std::vector<SeenNode> stars;
};

TEST_F(RatingRequest, TheTextFollowsTheStarsAndTheRateButtonOpensTheStorePage) {
  EXPECT_FALSE(player.CanTap("Rate/Primary")) << "The rate button comes after a first choice.";
  Slide(0, 4);
  EXPECT_THAT(player.Text("BeggarDialog/Panel/Frame/Paper/Body"), testing::StartsWith("Thank you!"));
  Slide(2, 2);
  EXPECT_THAT(player.Text("BeggarDialog/Panel/Frame/Paper/Body"), testing::StartsWith("Thanks! Tell us"));
  // Back to five stars before rating, because the middle choice asks for the player's opinion and
  // this test is after the store page.
  Slide(4, 4);
  player.Tap("Rate/Primary");
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.Wait(1);

  EXPECT_THAT(player.OpenedLinks(), testing::ElementsAre(testing::EndsWith("com.quenfold.morvane")));
  const std::vector<Json> reports = player.Reports("open_dialog_rate_us");
  // Three choices of stars still make one report, sent for the window as a whole.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["action"].Text(), "yes");
  EXPECT_EQ(reports[0]["type"].Text(), "game");
  EXPECT_EQ(reports[0]["count"].Text(), "1");
}

TEST_F(RatingRequest, ClosedWithoutARatingItSaysLaterAndOpensNothing) {
  // Two stars are chosen but not confirmed, so this also shows that a choice without the rate
  // button counts as "later".
  Slide(0, 1);
  player.Back();
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.Wait(1);
  EXPECT_THAT(player.OpenedLinks(), testing::IsEmpty());
  const std::vector<Json> reports = player.Reports("open_dialog_rate_us");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["action"].Text(), "later");
}

// The offer of the cloud save, at the start of the second level.
class CloudOffer : public testing::Test {
 protected:
  void SetUp() override {
    player.SetRemote("MvFirstAppStorePlayMarketAuthorizationLvl", 0);
    player.SetRemote("MvNextLevelAppStorePlayMarketAuthorization",
                     Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
    OnToTheSecondLevel(player);
    player.WaitForWindow("SocialLoginDialog");
    player.Wait(1);
  }

  Player player{{.offline = true}};
};

TEST_F(CloudOffer, NamesNoOtherCompanyAndSigningInClosesIt) {
  EXPECT_THAT(player.Text("SocialLoginDialog/Panel/Frame/Paper/Body"), testing::HasSubstr("the game's cloud save"));
  player.ExpectNoClippedText();
  const std::vector<Json> opened = player.Reports("open_dialog_social_login");
  ASSERT_EQ(opened.size(), 1u);
  // This type tells the two uses of the window apart: the social network's test checks that its
  // own differs.
  EXPECT_EQ(opened[0]["social_type"].Text(), "app_store");
  player.Tap("Primary");
  player.Wait(1);
  EXPECT_FALSE(player.HasWindow("SocialLoginDialog"));
  // The same preference that the leaderboard button in the settings sets when it signs in.
  EXPECT_EQ(player.Pref("_isSocialIn").Int(-1), 1);

  // Another level has to be finished, since the offer is made at a level's start.
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
  player.PlayOnward();
  player.Wait(1);
  EXPECT_FALSE(player.HasWindow("SocialLoginDialog")) << "Signed in, the offer does not come again.";
}

TEST_F(CloudOffer, TickedNotToComeAgainItStaysAwayAfterItsCross) {
  player.Tap("DoNotOffer/Box");
  EXPECT_EQ(player.Pref("_isActivityCloudDialog").Int(-1), 0) << "Stored at once, before the window closes.";
  player.Tap("SocialLoginDialog/Panel/Frame/Close");
  player.Wait(1);
  EXPECT_TRUE(player.Windows().empty());
  // Here the fallback is 0, so a preference that was not written counts as signed out, just like a
  // stored 0.
  EXPECT_EQ(player.Pref("_isSocialIn").Int(0), 0);

  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
  player.PlayOnward();
  player.Wait(1);
  EXPECT_FALSE(player.HasWindow("SocialLoginDialog"));
}

TEST(WelcomeGift, ComesOnceAtItsLevelAndPlayGoesOnAfterItsBox) {
  Player player{{.offline = true}};
  // Levels count from zero, so 1 is the second level, the one that LevelNumber confirms below.
  player.SetRemote("MvWelcomeGiftLvl", 1);
  OnToTheSecondLevel(player);
  player.WaitForWindow("GiftDialog");
  EXPECT_EQ(player.Text("Ribbon/Title"), "Welcome gift!");
  player.ExpectNoClippedText();
  player.Tap("GiftDialog/Panel/Frame/Paper/Primary");
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
  EXPECT_EQ(player.Reports("welcome_gift_dialog_show").size(), 1u);
  ASSERT_EQ(player.Reports("return_gift_show_dialog").size(), 1u);
  EXPECT_EQ(player.Reports("return_gift_show_dialog")[0]["type"].Text(), "close");
  // The mark of a gift received, stored by the time play goes on; the next level then brings no
  // second window.
  EXPECT_EQ(player.Pref("ldb_received_welcome_gift"), Json(1));

  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
  player.PlayOnward();
  EXPECT_EQ(player.Reports("welcome_gift_dialog_show").size(), 1u) << "It is given once.";
}

// Taps the collect button's place and presses the back key in every frame from the level's start, so that some land
// while the window comes in, some while it goes and some on the box.
TEST(WelcomeGift, NeitherTapsNorTheBackKeyGiveItTwiceOrLeaveItStuck) {
  constexpr std::string_view kCollect = "GiftDialog/Panel/Frame/Paper/Primary";
  // The first game takes the gift in the plain way and supplies two things: the place of the
  // collect button and the balance that a single gift leaves. The second game takes the same steps
  // with the same settings, so the two can be compared.
  Player scout{{.offline = true}};
  scout.SetRemote("MvWelcomeGiftLvl", 1);
  OnToTheSecondLevel(scout);
  scout.WaitUntil("the collect button answers", [&] { return scout.CanTap(kCollect); });
  // Copied before the tap, while the button is still there; the second game aims at this place
  // even in frames where no button stands.
  const SeenNode collect = *scout.Find(kCollect);
  scout.Tap(kCollect);
  scout.PlayOnward();
  scout.Wait(2);

  Player player{{.offline = true}};
  player.SetRemote("MvWelcomeGiftLvl", 1);
  OnToTheSecondLevel(player);
  // Tap and key take turns 240 times, with no wait for the window, so they cover its whole life
  // without the test knowing its timing.
  for (int frame = 0; frame < 240; ++frame) {
    player.TapAt(collect.CenterX(), collect.CenterY());
    player.Back();
  }
  player.PlayOnward();
  player.Wait(2);
  EXPECT_EQ(player.LevelNumber(), 1);
  EXPECT_THAT(player.Windows(), testing::IsEmpty());
  EXPECT_EQ(player.Reports("welcome_gift_dialog_show").size(), 1u);
  EXPECT_EQ(player.Reports("return_gift_show_dialog").size(), 1u);
  // A gift credited twice would leave this balance above the scout's.
  EXPECT_EQ(player.Pref("_hint"), scout.Pref("_hint")) << "The gift is credited once.";
}

// The social network's offer, at the start of the second level: its coins come with the first sign-in only, and the
// settings can sign out again.
TEST(SocialOffer, SigningInFromItGivesItsCoinsOnceAndTheSettingsSignOut) {
  Player player{{.offline = true}};
  player.SetRemote("MvFirstSocialNetworkAuthorizationLvl", 0);
  player.SetRemote("MvNextLevelSocialNetworkAuthorizationLvl",
                   Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
  // An uncommon amount, so that the label's "+77" and the rise in the balance can be traced to
  // this value.
  player.SetRemote("MvCountMoneyInSocial", 77);
  // Reads the stored balance at each call, so it has to be called before and after a sign-in, not
  // once.
  const auto coins = [&] { return player.Pref("_hint").Int(0); };
  OnToTheSecondLevel(player);
  player.WaitForWindow("SocialLoginDialog");
  player.Wait(1);
  EXPECT_THAT(player.Text("SocialLoginDialog/Panel/Frame/Paper/Body"), testing::HasSubstr("friends network"));
  EXPECT_THAT(player.Text("SocialLoginDialog/Panel/Frame/Paper/CountMoney"), testing::EndsWith("+77"));
  player.ExpectNoClippedText();
  EXPECT_FALSE(player.Sees("SocialLoginDialog/Panel/Frame/Paper/Icon")) << "The network has its animated logo.";
  player.Tap("SocialLoginDialog/Panel/Frame/Paper/Logo");
  EXPECT_TRUE(player.HasWindow("SocialLoginDialog")) << "A tap on the logo only makes it hop.";
  const std::vector<Json> opened = player.Reports("open_dialog_social_login");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0]["social_type"].Text(), "app_store");

  const int before = coins();
  player.Tap("SocialLoginDialog/Panel/Frame/Paper/Primary");
  player.WaitForWindow("UniversalDialog");
  EXPECT_FALSE(player.HasWindow("SocialLoginDialog"));
  // The coins are already stored while the message is still open, so they do not depend on how it
  // is closed.
  EXPECT_EQ(coins(), before + 77);
  EXPECT_TRUE(player.Pref("_inSocial").Bool());
  const std::vector<Json> auth = player.Reports("social_auth");
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(auth[0]["from"].Text(), "reminder_dialog");
  player.PlayOnwardUntil("the message to close", [&] { return player.Windows().empty(); });
  player.PlayOnward();

  // Signed in, the settings offer to sign out; once out, the button goes.
  player.Tap("SettingsButton");
  player.WaitForWindow("SettingsDialog");
  player.Wait(0.6f);
  ASSERT_TRUE(player.CanTap("SocialOut"));
  EXPECT_EQ(player.Text("SocialOut"), "Sign out");
  player.Tap("SocialOut");
  player.Wait(0.6f);
  EXPECT_FALSE(player.Sees("SocialOut"));
  const std::vector<Json> clicks = player.Reports("settings_click");
  // Guards the back() below, which needs at least one element. The last click is taken, as earlier
  // ones do not matter here.
  ASSERT_FALSE(clicks.empty());
  EXPECT_EQ(clicks.back()["action"].Text(), "social_logout");
  player.Tap("SettingsDialog/Panel/Frame/Close");
  player.Wait(1);

  // Signed out, the offer comes again, but signing in a second time gives no more coins and no message.
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
  player.WaitForWindow("SocialLoginDialog");
  player.Wait(1);
  // The amount has gone from the window too, so it promises nothing that the sign-in would not
  // give.
  EXPECT_FALSE(player.Sees("SocialLoginDialog/Panel/Frame/Paper/CountMoney"));
  const int beforeAgain = coins();
  player.Tap("SocialLoginDialog/Panel/Frame/Paper/Primary");
  player.Wait(1);
  // The first sign-in put a message in the place of the offer; this time a second passes and no
  // window stands.
  EXPECT_TRUE(player.Windows().empty());
  EXPECT_EQ(coins(), beforeAgain);
}

}  // namespace
}  // namespace morvane::test
