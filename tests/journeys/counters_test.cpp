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
    Player player{{.size = "768x1024", .locale = locale, .offline = true}};
    player.PlayOnward();
    EXPECT_THAT(player.Text("ScoreLine/Score"), EndsWith("%")) << locale;
    player.ExpectNoClippedText();
  }
}

}  // namespace
}  // namespace morvane::test
