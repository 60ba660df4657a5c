/*
 * Plays the letter hint, lightning, pointer and video hint through a running game and checks each
 * by its effects: the cells that show a letter, the stored coins, the reports and the windows. The
 * fixture brings a fresh offline player to the second level with no cell open, so sums and cell
 * counts start from known values. Tests that change a remote setting after that restart the game
 * before relying on it. The video and tutorial tests build their own player, because they need a
 * connection or tutorials that have not been seen.
 */
#include <gmock/gmock.h>

#include "economy/ads/ad_card.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::SizeIs;

// Despite its name this preference holds the coins. The free letter hints are counted apart, in
// HintLetterData.
constexpr std::string_view kBalance = "_hint";
constexpr int kStartingCoins = 100;
// An empty list puts no coins on the cells, so opening one pays nothing back and the exact sums
// below hold.
const Json kNoCashBack = Json::Parse(R"({"hint_cashback_settings": []})");

// The second level, a cross of POT and TOP in five cells, with the letter hint and the lightning already there.
class Hints : public testing::Test {
 protected:
  void SetUp() override {
    player.SetRemote("MvHintStartLvl", 1);
    player.SetRemote("MvLightningHintStart", 1);
    player.SetRemote("MvPointerHintStart", 1);
    player.SetRemote("MvHintCashBackSettingsData", kNoCashBack);
    // Their tutorials were seen already; they have a journey of their own.
    for (const char* kind : {"Hint", "Lightning", "Pointer"})
      player.SetPref(std::string("_tutorialDialog:") + kind, false);
    // The daily gift would open letters of its own at each restart.
    player.SetRemote("MvStartSessionOpenLetters", 0);
    player.SolveLevel();
    player.PlayOnward();
    // Levels count from zero here, so 1 is the second level. A fatal failure in SetUp also keeps
    // the test body from running on the wrong board.
    ASSERT_EQ(player.LevelNumber(), 1);
    ASSERT_EQ(OpenCells(), 0);
  }

  // The cells that show their letter.
  int OpenCells() {
    int open = 0;
    for (const SeenNode& node : player.Tree()) {
      // Each node adds 0 or 1. A LetterView with empty text counts as closed, so the path alone is
      // not enough.
      open += node.path.find("Cells/LetterView") != node.path.npos && !node.text.empty();
    }
    return open;
  }
  int Coins() { return player.Pref(kBalance).Int(); }

  Player player{{.offline = true}};
};

TEST_F(Hints, ALetterHintOpensOneCellAndIsPaidOnce) {
  EXPECT_EQ(player.Text("HintButton/Price/Cost"), "25");
  // The result is dropped on purpose: this read takes away the sounds of the way here, leaving
  // those of the tap for the check below.
  player.Sounds();
  player.Tap("HintButton");
  // This has to be read straight after the tap, since play is on again once the wait below is
  // over.
  EXPECT_FALSE(player.State()["playing"].Bool()) << "Play waits while the plume flies.";
  player.Wait(1.5f);
  EXPECT_EQ(OpenCells(), 1);
  EXPECT_TRUE(player.State()["playing"].Bool());
  EXPECT_THAT(player.Sounds(), testing::IsSupersetOf({"BSettingsOther", "SfxWordToCell", "SfxHint"}));
  EXPECT_EQ(Coins(), kStartingCoins - 25);
  // With no free hint in stock the coins pay, 100 - 25 = 75. The tutorial test below shows the
  // other case, where the stock falls and the coins stay.
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 0);

  const auto reports = player.Reports("click_hint");
  // Fatal, because indexing an empty list below would be undefined.
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0]["target"].Text(), "earliest_letter");
  EXPECT_EQ(reports[0]["enough_coins"].Text(), "yes");
  EXPECT_EQ(reports[0]["amount_free"].Text(), "0");
}

TEST_F(Hints, ALightningAndThenHintsAloneFinishTheLevel) {
  player.Tap("LightningButton");
  player.Wait(2);
  EXPECT_EQ(OpenCells(), 4) << "By default a lightning opens four cells at random.";
  EXPECT_EQ(Coins(), kStartingCoins - 60);
  EXPECT_EQ(player.Reports("click_hint_lightening").at(0)["lightning_type"].Text(), "Random");

  // Four of the five cells are open, so this single hint fills the board and ends the level
  // without a traced word. The coins suffice for both: 100 - 60 - 25 leaves 15.
  player.Tap("HintButton");
  player.Wait(2);
  EXPECT_EQ(Coins(), kStartingCoins - 60 - 25);
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 2);
}

TEST_F(Hints, ThePointerOpensTheCellThatThePlayerPicksAndIsPaidOnlyThen) {
  player.Tap("PointerButton");
  player.WaitForWindow("HintPointerDialog");
  player.Wait(0.5f);
  EXPECT_EQ(Coins(), kStartingCoins) << "Nothing is paid before the choice.";
  std::optional<SeenNode> pick;
  for (const SeenNode& node : player.Tree()) {
    // The window's name in the path keeps out the cells of the board behind it. There is no break,
    // so the last match is picked; whichever closed cell it is will do.
    if (node.tappable && node.path.find("HintPointerDialog") != node.path.npos &&
        node.path.find("LetterView") != node.path.npos) {
      pick = node;
    }
  }
  ASSERT_TRUE(pick) << "The closed cells are offered in the window.";
  player.TapAt(pick->CenterX(), pick->CenterY());
  player.Wait(2);
  EXPECT_EQ(OpenCells(), 1);
  EXPECT_EQ(Coins(), kStartingCoins - 40);
  const auto reports = player.Reports("click_pointer_hint");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0]["result"].Text(), "open_letter");

  player.Tap("PointerButton");
  player.WaitForWindow("HintPointerDialog");
  player.Back();
  player.Wait(1);
  EXPECT_EQ(OpenCells(), 1) << "A cancelled pointer opens nothing";
  EXPECT_EQ(Coins(), kStartingCoins - 40) << "and costs nothing.";
  // Reading reports does not use them up, so this is still the one from the first pick, and the
  // cancelled try added none.
  EXPECT_THAT(player.Reports("click_pointer_hint"), SizeIs(1));
}

TEST_F(Hints, AHintThatIsTooDearOpensNothingAndChargesNothing) {
  // Well above the 100 coins in hand; the restarted game shows the new price on its button.
  player.SetRemote("MvHintCost", 500);
  player.Restart();
  player.PlayOnward();
  EXPECT_EQ(player.Text("HintButton/Price/Cost"), "500");
  player.Tap("HintButton");
  player.Wait(1.5f);
  EXPECT_EQ(OpenCells(), 0);
  EXPECT_EQ(Coins(), kStartingCoins);
  EXPECT_TRUE(player.Reports("click_hint").empty());
}

TEST_F(Hints, CashBackCoinsPayOnceWhenTheirCellsOpen) {
  // Nine coins are asked for but only four cells stay closed after the hint, so four are placed
  // and the report says 4, not 9.
  player.SetRemote("MvHintCashBackSettingsData", Json::Parse(R"({"hint_cashback_settings": [
      {"hint_type": "Hint", "values": [{"amount": 9, "probability": 1}]}]})"));
  player.Restart();
  player.PlayOnward();
  player.Tap("HintButton");
  player.Wait(2);
  int coinCells = 0;
  for (const SeenNode& node : player.Tree()) {
    coinCells += node.rig == "cell_marker" && node.skin == "coin" && node.path.find("Cells") != node.path.npos;
  }
  EXPECT_EQ(coinCells, 4) << "Every closed cell but the hinted one carries a coin.";
  EXPECT_EQ(player.Reports("hint_cashback").at(0)["count"].Text(), "4");

  player.SolveLevel();
  player.Wait(2);
  // Solving opens the four coin cells at 2 coins each: 100 - 25 + 8 = 83.
  EXPECT_EQ(Coins(), kStartingCoins - 25 + 4 * 2);
}

TEST_F(Hints, WithoutAVideoToShowTheTelevisionSaysSoAndGivesNothing) {
  EXPECT_FALSE(player.Sees("VideoButton")) << "The video hint comes later in the game.";
  // The player stands on level 1, so the one level solved after the restart reaches this start.
  player.SetRemote("MvRewardedHintStart", 2);
  player.Restart();
  player.SolveLevel();
  player.PlayOnward();
  player.Wait(1);
  ASSERT_TRUE(player.Sees("VideoButton"));
  EXPECT_FALSE(player.Sees("VideoButton/Offer")) << "No offer while no video can be watched.";

  // Read afresh, since another level has been solved since the start.
  const int coins = Coins();
  player.Tap("VideoButton");
  player.Wait(0.5f);
  EXPECT_THAT(player.Reports("info_message"), SizeIs(1));
  EXPECT_TRUE(player.Reports("hint_tv_rewarded").empty());
  EXPECT_TRUE(player.State()["playing"].Bool());
  EXPECT_EQ(OpenCells(), 0);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(Hints, TheDailyGiftOpensLettersOnceADay) {
  player.SetRemote("MvStartSessionOpenLetters", 2);
  player.Restart(3600);
  player.PlayOnward();
  player.Wait(3);
  player.PlayOnward();
  EXPECT_EQ(OpenCells(), 2);
  EXPECT_THAT(player.Reports("start_session_open_letters"), SizeIs(1));

  player.Restart(3600);
  player.PlayOnward();
  player.Wait(3);
  // A second gift would have made four, and the five cells leave room for it.
  EXPECT_EQ(OpenCells(), 2) << "The board comes back as it was, and the day's gift is spent.";
}

// Online, so that videos can be watched: the offer shows once its countdown has run, and a watched video opens the two
// letters that it promised, for nothing.
TEST(VideoHint, AWatchedVideoOpensTheLettersOnOfferAndTheOfferWaitsAgain) {
  Player player;
  player.SetRemote("MvRewardedHintStart", 1);
  player.SetRemote("MvRewardedHintDelay", 1);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SolveLevel();
  player.PlayOnward();
  player.WaitUntil("the offer shows", [&] { return player.Sees("VideoButton/Offer"); });
  const int coins = player.Pref(kBalance).Int();

  player.Tap("VideoButton");
  player.WaitFor("AdCard/Card/Panel/Marker");
  // Half a second beyond the video's length, so that closing it counts as having watched it all.
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  // Shorter than the one-second delay set above; a longer wait could find the offer back already.
  player.Wait(0.3f);
  EXPECT_FALSE(player.Sees("VideoButton/Offer")) << "The countdown starts again after a video.";
  player.Wait(3);
  int open = 0;
  for (const SeenNode& node : player.Tree()) {
    open += node.path.find("Cells/LetterView") != node.path.npos && !node.text.empty();
  }
  EXPECT_EQ(open, 2) << "The default reward is a double hint.";
  EXPECT_EQ(player.Pref(kBalance).Int(), coins);
  const auto reports = player.Reports("hint_tv_rewarded");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0]["type"].Text(), "double_hint");
}

TEST(HintTutorial, ComesOnceAtItsLevelAndItsLiftedButtonTakesTheHint) {
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  // The tutorial's preference is left alone here, unlike in the fixture, so the window can come.
  player.SetRemote("MvHintStartLvl", 1);
  player.SetRemote("MvHintCashBackSettingsData", kNoCashBack);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SolveLevel();
  player.Wait(1);
  player.PlayOnwardToWindow("TutorialDialog");
  player.Wait(0.5f);
  ASSERT_EQ(player.LevelNumber(), 1);
  EXPECT_FALSE(player.Sees("TutorialDialog/Panel/Close")) << "Only the hint button closes it.";
  ASSERT_TRUE(player.CanTap("HintButton"));
  // A path names the parents of a node, so the dialog's name in it shows that the button now hangs
  // under the dialog.
  EXPECT_NE(player.Find("HintButton")->path.find("TutorialDialog"), std::string::npos)
      << "The button is lifted above the dimmer.";
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 3) << "The tutorial gives the free hints that it teaches.";

  // Reads the tree anew at each call, so the same count serves before and after the tap.
  const auto openCells = [&] {
    int open = 0;
    for (const SeenNode& node : player.Tree()) {
      open += node.path.find("Cells/LetterView") != node.path.npos && !node.text.empty();
    }
    return open;
  };
  ASSERT_EQ(openCells(), 0);
  player.Tap("HintButton");
  player.Wait(3);
  EXPECT_TRUE(player.Windows().empty());
  EXPECT_EQ(openCells(), 1) << "The tap that closes the tutorial also takes the hint.";
  // One of the three free hints is spent.
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 2);
  EXPECT_EQ(player.Pref(kBalance).Int(), kStartingCoins) << "A free hint costs no coins.";
  EXPECT_EQ(player.Reports("tutorial_hint").back()["close"].Text(), "use");

  // The game is stopped right after the hint, so the level and the seen tutorial must have been
  // stored by then.
  player.Kill();
  player.Wait(3);
  EXPECT_EQ(player.LevelNumber(), 1);
  EXPECT_FALSE(player.HasWindow("TutorialDialog")) << "It does not come again.";
}

// The video tutorial comes at its level only when a video can be watched, and brings the offer up at once.
TEST(VideoHintTutorial, ComesAtItsLevelWithAVideoLoadedAndShowsTheOfferAtOnce) {
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    Player player{{.offline = offline}};
    player.SetPref("_firstLoading", false);
    player.SetRemote("MvRewardedHintStart", 1);
    player.SetRemote("MvRewardedHintTutorialLvl", 1);
    // A minute is far longer than the waits below, so an offer seen under the tutorial cannot come
    // from the countdown.
    player.SetRemote("MvRewardedHintDelay", 60);
    player.SetRemote("MvStartSessionOpenLetters", 0);
    player.SolveLevel();
    player.Wait(1);
    if (offline) {
      player.PlayOnward();
      player.Wait(2);
      EXPECT_EQ(player.LevelNumber(), 1);
      EXPECT_FALSE(player.HasWindow("TutorialDialog")) << "Without a video there is nothing to teach.";
      continue;
    }
    player.PlayOnwardToWindow("TutorialDialog");
    player.Wait(1);
    EXPECT_EQ(player.LevelNumber(), 1);
    EXPECT_TRUE(player.Sees("VideoButton/Offer")) << "The offer does not wait out its minute under the tutorial.";
    // Its "later" stands clear of the letters on the pizza, the top one included.
    const std::optional<SeenNode> later = player.Find("TutorialDialog/Panel/Primary");
    ASSERT_TRUE(later);
    for (const SeenNode& node : player.Tree()) {
      if (!node.path.ends_with("Letters/LetterSelectView/Disc")) continue;
      // Two rectangles are apart when one ends before the other begins on either axis. Touching
      // edges pass: a button from 100 to 180 is clear of a disc that starts at 180.
      const bool apart = later->x + later->width <= node.x || node.x + node.width <= later->x ||
                         later->y + later->height <= node.y || node.y + node.height <= later->y;
      EXPECT_TRUE(apart) << "The button covers a letter at " << node.CenterX() << ", " << node.CenterY();
    }
  }
}

}  // namespace
}  // namespace morvane::test
