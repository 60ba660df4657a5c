#include <gmock/gmock.h>

#include <set>

#include "economy/ads/ad_card.h"
#include "engine/util/strings.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Contains;
using testing::Not;

// Plays four levels and finds "set" in the fifth, the game's first bonus word, past the message about it.
void FindTheFirstBonusWord(Player& player) {
  for (int level = 0; level < 4; ++level) {
    player.SolveLevel();
    player.Wait(1);
  }
  player.PlayOnward();
  player.Trace("set");
  player.Wait(1.5);
  player.PlayOnwardUntil("the message to go", [&] { return player.Windows().empty(); });
}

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
  // The first time the video is on offer its tutorial comes; closed unused, the book takes the tap again.
  player.WaitForWindow("TutorialDialog");
  player.Tap("TutorialDialog/Panel/Close");
  player.WaitUntil("the tutorial to close", [&] { return !player.HasWindow("TutorialDialog"); });
  player.Wait(0.5f);
  EXPECT_EQ(player.Reports("tutorial_dictionary_double").back()["close"].Text(), "not_use");
  EXPECT_EQ(player.Text("BonusWord/Text"), "Set");
  player.ExpectNoClippedText();
  const int before = Coins();
  player.Tap("Primary");
  player.WaitUntil("the book to close", [&] { return !player.HasWindow("BookDialog"); });
  player.Wait(2);
  EXPECT_EQ(Coins(), before + 1);
  EXPECT_EQ(player.Pref("_countBonusWords").Int(), 0);

  // Opened again, it has nothing more to pay, not even on closing, and no tutorial.
  player.Tap("BookButton");
  player.WaitForWindow("BookDialog");
  player.Wait(1);
  EXPECT_FALSE(player.HasWindow("TutorialDialog"));
  EXPECT_FALSE(player.CanTap("Primary"));
  player.Tap("Close");
  player.Wait(1);
  EXPECT_EQ(Coins(), before + 1);
}

// A word's meaning opens from the book and leads back to it; the way there never pays, not even with the payout on
// closing, and the book that comes back is no new opening.
TEST(BookWords, AWordsMeaningOpensFromTheBookAndLeadsBackToIt) {
  Player player;
  player.SetRemote("MvDictionaryAppearLvl", 0);
  player.SetRemote("MvMinBonusWordsForGratuity", 1);
  player.SetRemote("MvBonusGratuityIfDictionaryClose", true);
  FindTheFirstBonusWord(player);
  ASSERT_EQ(player.Pref("_countBonusWords").Int(), 1);

  player.Tap("BookButton");
  player.WaitForWindow("BookDialog");
  player.WaitForWindow("TutorialDialog");
  player.Tap("TutorialDialog/Panel/Close");
  player.WaitUntil("the rows answer", [&] { return player.CanTap("Word"); });
  player.Tap("BonusWord");
  player.WaitForWindow("InfoWordDialog");
  EXPECT_FALSE(player.HasWindow("BookDialog"));
  player.Tap("InfoWordDialog/Panel/Frame/Close");
  player.WaitForWindow("BookDialog");
  player.Wait(1);
  EXPECT_EQ(player.Pref("_countBonusWords").Int(), 1) << "Leaving for a word's meaning must not pay.";
  EXPECT_TRUE(player.Reports("bonus_words_coins_received").empty());
  EXPECT_EQ(player.Reports("open_dialog_dictionary").size(), 1u);
  const std::vector<Json> infos = player.Reports("dictionary_word_info");
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0]["position"].Int(), 1);

  // Closed now, it pays as its switch says.
  player.Tap("BookDialog/Panel/Frame/Close");
  player.WaitUntil("the book to close", [&] { return !player.HasWindow("BookDialog"); });
  player.Wait(1);
  EXPECT_EQ(player.Pref("_countBonusWords").Int(), 0);
  ASSERT_EQ(player.Reports("bonus_words_coins_received").size(), 1u);
  EXPECT_EQ(player.Reports("bonus_words_coins_received")[0]["place"].Text(), "close_button");
}

// A complaint about a word of an earlier level, made from the book, tells it was a word of a level.
TEST(BookWords, AComplaintFromTheBookKnowsAWordOfAnEarlierLevel) {
  Player player;
  player.SetRemote("MvDictionaryAppearLvl", 0);
  for (int level = 0; level < 4; ++level) {
    player.SolveLevel();
    player.Wait(1);
  }
  player.PlayOnward();
  const std::vector<std::string> current = player.UnsolvedWords();
  player.Tap("BookButton");
  player.WaitForWindow("BookDialog");
  player.WaitUntil("the rows answer", [&] { return player.CanTap("Word"); });
  std::optional<SeenNode> earlier;
  for (const SeenNode& node : player.Tree()) {
    if (node.path.ends_with("Word/Text") && std::ranges::find(current, strings::ToLower(node.text)) == current.end())
      earlier = node;
  }
  ASSERT_TRUE(earlier.has_value());
  player.TapAt(earlier->CenterX(), earlier->CenterY());
  player.WaitForWindow("InfoWordDialog");
  player.WaitUntil("the report answers", [&] { return player.CanTap("Report"); });
  player.Tap("Report");
  player.WaitForWindow("BadWordDialog");
  player.WaitUntil("the reasons answer", [&] { return player.CanTap("Reasons/Reason"); });
  player.Tap("Reasons/Reason");
  player.Tap("BadWordDialog/Panel/Frame/Paper/Primary");
  player.WaitForWindow("ThanksForTheHelpDialog");
  player.Wait(1);
  const std::vector<Json> reports = player.Reports("bad_word_message");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["word"].Text(), strings::ToLower(earlier->text));
  EXPECT_EQ(reports[0]["word_status"].Text(), "accepted");
}

// A watched video pays the bonus words' coins times the multiplier, once, and closes the book.
TEST(BookWords, AWatchedVideoMultipliesTheCoins) {
  Player player;
  player.SetRemote("MvDictionaryAppearLvl", 0);
  player.SetRemote("MvMinBonusWordsForGratuity", 1);
  player.SetRemote("MvGratuityRewardedMultiplier", 3);
  FindTheFirstBonusWord(player);
  const int before = player.Pref("_hint").Int(100);

  player.Tap("BookButton");
  player.WaitForWindow("BookDialog");
  // The video's tutorial lifts the video button itself, and the tap that uses the tutorial asks for the video.
  player.WaitForWindow("TutorialDialog");
  player.WaitUntil("the lifted video answers", [&] { return player.CanTap("TutorialDialog/Panel/View/Video/Button"); });
  player.ExpectNoClippedText();
  EXPECT_TRUE(player.CanTap("Primary")) << "A bot, like a player, uses what the tutorial points at.";
  player.Tap("TutorialDialog/Panel/View/Video/Button");
  player.WaitFor("AdCard/Card/Panel/Marker");
  EXPECT_FALSE(player.HasWindow("TutorialDialog"));
  EXPECT_EQ(player.Reports("tutorial_dictionary_double").back()["close"].Text(), "use");
  EXPECT_TRUE(player.Sees("BookDialog/Panel/Frame/Paper/Video/Button")) << "The button is given back to the book.";
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.WaitUntil("the book to close", [&] { return !player.HasWindow("BookDialog"); });
  player.Wait(2);
  EXPECT_EQ(player.Pref("_hint").Int(), before + 3);
  EXPECT_EQ(player.Pref("_countBonusWords").Int(), 0);
  const std::vector<Json> paid = player.Reports("bonus_words_coins_received");
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0]["place"].Text(), "rewarded");
  EXPECT_EQ(paid[0]["count"].Int(), 3);
}

// Skill points fly as the chef's hats that count them, not as the hints whose kind of flight they borrow.
TEST_F(BookAndRanks, SkillPointsFlyAsChefsHats) {
  std::set<std::string> flown;
  for (int level = 0; level < 2 && !flown.contains("ranks/skill_point"); ++level) {
    player.SolveLevel();
    for (int glance = 0; glance < 60; ++glance) {
      for (const SeenNode& node : player.Tree()) {
        // An icon on its way to a counter hangs under it.
        const bool toSkillPoints = node.path.find("SkillPoints") != std::string::npos;
        if (toSkillPoints && node.path.find("/PrizeVfx/") != std::string::npos) flown.insert(node.image);
      }
      player.Wait(0.1f);
    }
    player.PlayOnward();
  }
  EXPECT_THAT(flown, Contains("ranks/skill_point"));
  EXPECT_THAT(flown, Not(Contains("prizes/hint")));
}

TEST_F(BookAndRanks, PassingARanksThresholdRevealsTheRankAndItsGift) {
  // The guided first level may already bring both points, or the second level brings the rest.
  for (int level = 0; level < 2; ++level) {
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
    player.Wait(4);
    if (player.HasWindow("ReceivingSkillPointView")) break;
    player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
    player.PlayOnward();
  }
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
