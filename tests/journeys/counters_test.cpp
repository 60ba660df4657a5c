/*
 * Plays the game offline through `Player` and checks the coin balance, the score line and the tip
 * banner as the player sees them. Texts are found by their node paths, and the analytics reports
 * are read beside them to check what was sent. Steps that need time to show or to be reported are
 * given a short `Wait` first.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The coin counter and the line of how many players solved the level, on the game screen.
TEST(GameScreenCounters, TheGameScreenShowsTheBalanceAndHowManySolvedEachLevel) {
  Player player{{.offline = true}};
  // `_hint` holds the coins, as the balance below reads the same 12345 back.
  player.SetPref("_hint", 12345);
  player.PlayOnward();
  EXPECT_EQ(player.Text("Coins/Plate/Balance"), "12345");

  const std::string first = player.Text("ScoreLine/Score");
  EXPECT_THAT(first, StartsWith("Players who solved level 1: "));
  EXPECT_THAT(first, EndsWith("%"));
  player.Wait(1);
  const std::vector<Json> shares = player.Reports("drop_percent_main_lvls", "profile");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0]["lvl"].Text(), "1");
  EXPECT_TRUE(player.Reports("drop_percent_main_lvls", "events").empty()) << "Only the profile backend hears of it.";

  player.SolveLevel();
  player.Wait(1);
  player.PlayOnward();
  EXPECT_THAT(player.Text("ScoreLine/Score"), HasSubstr("level 2: "));
  player.ExpectNoClippedText();
}

TEST(GameScreenCounters, TheScoreLineFitsInGermanAndRussianOnATablet) {
  for (const char* locale : {"de", "ru"}) {
    // The locale is given as the player is made, so each language needs a fresh one.
    Player player{{.size = "768x1024", .locale = locale, .offline = true}};
    player.PlayOnward();
    EXPECT_THAT(player.Text("ScoreLine/Score"), EndsWith("%")) << locale;
    player.ExpectNoClippedText();
  }
}

TEST(InfoBanner, TheTipOfTappingComesDownAndLeavesWithTheTapMode) {
  Player player{{.offline = true}};
  for (int level = 0; level < 4; ++level) {
    player.SolveLevel();
    player.Wait(1);
  }
  player.PlayOnward();
  const Json letter = player.State()["letters"][size_t{0}];
  // Down and up at one point, with no move between, touch a single letter without tracing a word.
  player.Do("down", {{"x", letter["x"]}, {"y", letter["y"]}});
  player.Do("up", {{"x", letter["x"]}, {"y", letter["y"]}});
  player.Tap("TapModeInfo");
  player.Wait(0.5f);
  EXPECT_THAT(player.Text("InfoHeader/Banner/Body"), StartsWith("Tap the letters one by one"));
  // Other info messages may have been reported earlier, so only the last one is judged.
  const std::vector<Json> reports = player.Reports("info_message");
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back()["place"].Text(), "alternate_lettering");
  EXPECT_EQ(reports.back()["type"].Text(), "click_selection_mode_tutorial");

  player.Tap("DropWord");
  player.Wait(0.4f);
  EXPECT_FALSE(player.Sees("InfoHeader/Banner")) << "Leaving the tap mode takes its tip away at once.";
}

}  // namespace
}  // namespace morvane::test
