#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

using testing::SizeIs;

// The markers on cells, met on their first levels: the star word on the 13th, the star letter on the 27th and the
// opener on the 44th. Cash-back and the daily gift are off, so that every coin is accounted for.
class CellMarkers : public testing::Test {
 protected:
  void PlayTo(int level) {
    player.SetRemote("MvHintCashBackSettingsData", Json::Parse(R"({"hint_cashback_settings": []})"));
    player.SetRemote("MvStartSessionOpenLetters", 0);
    player.PlayOnward();
    while (player.LevelNumber() < level) {
      player.SolveLevel();
      player.PlayOnward();
    }
    ASSERT_EQ(player.LevelNumber(), level);
  }

  int Coins() { return player.Pref("_hint").Int(); }
  // Markers on the board that wear this skin.
  int Markers(std::string_view skin) {
    int count = 0;
    for (const SeenNode& node : player.Tree()) {
      count += node.rig == "cell_marker" && node.skin == skin && node.path.find("Cells") != node.path.npos;
    }
    return count;
  }
  int OpenCells() {
    int open = 0;
    for (const SeenNode& node : player.Tree()) {
      open += node.path.find("Cells/LetterView") != node.path.npos && !node.text.empty();
    }
    return open;
  }
  // Takes a letter hint, and returns the coins that it cost: none while free hints from gifts last.
  int Hint() {
    const int price = player.Pref("HintLetterData").Int() > 0 ? 0 : 25;
    player.Tap("HintButton");
    player.Wait(2);
    return price;
  }

  Player player{{.offline = true}};
};

TEST_F(CellMarkers, AStarWordPaysForEachOfItsCellsAndOutlastsARestart) {
  PlayTo(12);
  player.Wait(1);
  EXPECT_EQ(Markers("star_word"), 4) << "WHOM, the last word, carries the stars.";
  player.Restart();
  player.PlayOnward();
  player.Wait(1);
  EXPECT_EQ(Markers("star_word"), 4);

  const int before = Coins();
  player.Trace("whom");
  player.Wait(2);
  EXPECT_EQ(Coins(), before + 4 * 2);
  EXPECT_THAT(player.Reports("star_word_found"), SizeIs(4));
  EXPECT_EQ(Markers("star_word"), 0);
}

TEST_F(CellMarkers, HintsTakeTheStarLetterFirstAndItPaysMoreAtEachJump) {
  PlayTo(26);
  player.Wait(1);
  EXPECT_EQ(Markers("star_letter"), 1);
  const int before = Coins();
  int spent = Hint();
  EXPECT_EQ(Coins(), before - spent + 2);
  EXPECT_EQ(Markers("star_letter_2"), 1) << "It jumped on, and looks richer.";
  player.Restart();
  player.PlayOnward();
  player.Wait(1);
  EXPECT_EQ(Markers("star_letter_2"), 1) << "The star's place and step are stored with the board.";

  // Each find pays a coin more than the last, until the star has nowhere to go or no look left.
  int finds = 1;
  int paid = 2;
  const auto stars = [&] { return Markers("star_letter") + Markers("star_letter_2") + Markers("star_letter_3"); };
  while (stars() > 0 && finds < 4) {
    spent += Hint();
    ++finds;
    paid += 1 + finds;
    EXPECT_EQ(Coins(), before - spent + paid);
  }
  EXPECT_EQ(stars(), 0);
  EXPECT_LE(finds, 3) << "Three looks make two jumps.";
  EXPECT_THAT(player.Reports("star_letter_found"), SizeIs(finds));
}

TEST_F(CellMarkers, AnOpenerOpensEveryCellOfItsLetter) {
  PlayTo(43);
  player.Wait(1);
  EXPECT_EQ(Markers("opener"), 1);
  Hint();
  player.Wait(1);
  const auto found = player.Reports("opener_found");
  ASSERT_THAT(found, SizeIs(1));
  EXPECT_EQ(OpenCells(), 1 + found[0]["count"].Int());
  EXPECT_EQ(Markers("opener"), 0);
}

}  // namespace
}  // namespace morvane::test
