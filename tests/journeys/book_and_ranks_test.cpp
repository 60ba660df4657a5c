#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Contains;
using testing::Not;

// The book is open from the first level, pays for a single bonus word, and the second rank comes at two points.
class BookAndRanks : public testing::Test {
 protected:
  void SetUp() override {
    player.SetRemote("MvDictionaryAppearLvl", 0);
    player.SetRemote("MvMinBonusWordsForGratuity", 1);
    player.SetRemote("MvSkillPointsFirstLvl", 0);
    player.SetRemote("MvSkillPointsRanges", Json::Parse(R"({"skill_points_multiplier": 1, "skill_points_ranges": [
        {"status_id": "apprentice", "points_per_status": 0, "status_name": {"en": "Apprentice"}},
        {"status_id": "kitchen_hand", "points_per_status": 2, "status_name": {"en": "Kitchen Hand"}},
        {"status_id": "infinite", "points_per_status": 1000, "status_name": {"en": "Legend"}}]})"));
  }

  // The balance is stored under the name it had when hints were the currency.
  int Coins() { return player.Pref("_hint").Int(100); }

  Player player{{.offline = true}};
};

TEST_F(BookAndRanks, ABonusWordCountsOnceAndTheBookPaysForItOnce) {
  for (int level = 0; level < 4; ++level) {
    player.SolveLevel();
    player.Wait(1);
  }
  player.PlayOnward();
  ASSERT_THAT(player.UnsolvedWords(), testing::UnorderedElementsAre("net", "ten", "nest"));
  player.Trace("set");
  player.Wait(1.5);
  // The first bonus word is explained in a message.
  player.PlayOnwardUntil("the message to go", [&] { return player.Windows().empty(); });
  player.Trace("set");
  player.Wait(1.5);
  EXPECT_EQ(player.Pref("_countBonusWords").Int(), 1) << "The same bonus word counts only once.";

  player.Tap("BookButton");
  player.WaitForWindow("BookDialog");
  EXPECT_EQ(player.Text("BonusWord/Text"), "Set");
  player.ExpectNoClippedText();
  const int before = Coins();
  player.Tap("Primary");
  player.WaitUntil("the book to close", [&] { return !player.HasWindow("BookDialog"); });
  player.Wait(2);
  EXPECT_EQ(Coins(), before + 1);
  EXPECT_EQ(player.Pref("_countBonusWords").Int(), 0);

  // Opened again, it has nothing more to pay, not even on closing.
  player.Tap("BookButton");
  player.WaitForWindow("BookDialog");
  EXPECT_FALSE(player.CanTap("Primary"));
  player.Tap("Close");
  player.Wait(1);
  EXPECT_EQ(Coins(), before + 1);
}

TEST_F(BookAndRanks, PassingARanksThresholdRevealsTheRankAndItsGift) {
  player.SolveLevel();
  player.Wait(1);
  player.PlayOnward();
  player.SolveLevel();
  player.WaitForWindow("ReceivingSkillPointView");
  player.WaitFor("RankName");
  EXPECT_EQ(player.Text("RankName"), "Kitchen Hand");
  player.ExpectNoClippedText();
  EXPECT_THAT(
      player.Reports("get_new_skill_status"),
      Contains(testing::Truly([](const Json& report) { return report["status_id"].Text() == "kitchen_hand"; })));
  const int coins = Coins();
  EXPECT_GT(coins, 100) << "The rank's gift is the player's as soon as the rank shows.";

  player.Tap("Primary");
  player.WaitUntil("the rank window to go", [&] { return !player.HasWindow("ReceivingSkillPointView"); });
  player.PlayOnward();
  EXPECT_THAT(player.Windows(), Not(Contains("ReceivingSkillPointView")));
  EXPECT_EQ(player.Pref("SkillPointActivateIndex:kitchen_hand").Int(), 1);
}

}  // namespace
}  // namespace morvane::test
