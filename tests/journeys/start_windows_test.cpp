#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

// Leaves the first level, and returns as the second starts.
void OnToTheSecondLevel(Player& player) {
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
}

class RatingRequest : public testing::Test {
 protected:
  void SetUp() override {
    player.SetRemote("MvFirstAssessmentDialogLvl", 0);
    player.SetRemote("MvNextLevelAskingRate", Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
    OnToTheSecondLevel(player);
    player.WaitForWindow("BeggarDialog");
    player.Wait(1);
    for (const SeenNode& node : player.Tree()) {
      if (node.path.ends_with("Stars/Star")) stars.push_back(node);
    }
    ASSERT_EQ(stars.size(), 5u);
  }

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
  Slide(4, 4);
  player.Tap("Rate/Primary");
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.Wait(1);

  EXPECT_THAT(player.OpenedLinks(), testing::ElementsAre(testing::EndsWith("com.quenfold.morvane")));
  const std::vector<Json> reports = player.Reports("open_dialog_rate_us");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["action"].Text(), "yes");
  EXPECT_EQ(reports[0]["type"].Text(), "game");
  EXPECT_EQ(reports[0]["count"].Text(), "1");
}

TEST_F(RatingRequest, ClosedWithoutARatingItSaysLaterAndOpensNothing) {
  Slide(0, 1);
  player.Back();
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.Wait(1);
  EXPECT_THAT(player.OpenedLinks(), testing::IsEmpty());
  const std::vector<Json> reports = player.Reports("open_dialog_rate_us");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["action"].Text(), "later");
}

TEST(WelcomeGift, ComesOnceAtItsLevelAndPlayGoesOnAfterItsBox) {
  Player player{{.offline = true}};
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
  Player scout{{.offline = true}};
  scout.SetRemote("MvWelcomeGiftLvl", 1);
  OnToTheSecondLevel(scout);
  scout.WaitUntil("the collect button answers", [&] { return scout.CanTap(kCollect); });
  const SeenNode collect = *scout.Find(kCollect);
  scout.Tap(kCollect);
  scout.PlayOnward();
  scout.Wait(2);

  Player player{{.offline = true}};
  player.SetRemote("MvWelcomeGiftLvl", 1);
  OnToTheSecondLevel(player);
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
  EXPECT_EQ(player.Pref("_hint"), scout.Pref("_hint")) << "The gift is credited once.";
}

}  // namespace
}  // namespace morvane::test
