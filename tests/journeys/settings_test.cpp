/*
 * Plays the game as a player would, through taps, keys and waits, and judges it by the nodes on
 * the screen, the stored preferences and the reports. Tests on the fixture start past the first
 * level; the others build their own Player and so choose whether the terms, the guided level or a
 * later one comes first. A window is waited for by name and mostly given a further moment before
 * it is used, since it exists before it has finished opening. What should last is compared before
 * and after a restart or a kill of the same Player, whose lists of reports go on counting across
 * it.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The settings window, opened from the game screen of the second level.
class Settings : public testing::Test {
 protected:
  // The preference goes in first: without it a launch stops at the terms window, as the
  // FirstLaunch tests show, and no level could be solved.
  void SetUp() override {
    player.SetPref("_firstLoading", false);
    player.SolveLevel();
    player.Wait(1);
    player.PlayOnward();
  }

  // Expects the game screen with no window in front. The 0.6 seconds let the opening show end,
  // because input during it is not taken: the back key test below relies on just that.
  void OpenSettings() {
    player.Tap("SettingsButton");
    player.WaitForWindow("SettingsDialog");
    player.Wait(0.6f);
  }

  // The knob stands on the right while the switch is on.
  bool IsOn(std::string_view row) {
    // For the row "Sound" this gives "Sound/Toggle" and "Sound/Toggle/Knob". Both nodes are
    // dereferenced straight away, so the settings window has to be open when this is called.
    const std::string toggle = fmt::format("{}/Toggle", row);
    return player.Find(toggle + "/Knob")->CenterX() > player.Find(toggle)->CenterX();
  }

  // GoogleTest builds a new fixture for each test, so no preference or report passes from one test
  // to the next.
  Player player{{.offline = true}};
};

TEST_F(Settings, SoundSwitchedOffStaysOffAfterARestartAndTheOthersStayOn) {
  OpenSettings();
  // Besides the starting state, this shows that IsOn can answer true, which gives the later false
  // its meaning.
  for (const char* row : {"Music", "Sound", "Vibration"}) EXPECT_TRUE(IsOn(row)) << row;
  player.Tap("Sound/Toggle");
  // IsOn reads the knob's place and not a flag, so the knob gets time to cross first.
  player.Wait(0.3f);
  EXPECT_FALSE(IsOn("Sound"));
  // The fallback of -1 differs from both stored values, so a preference that was not written fails
  // here instead of passing as switched off.
  EXPECT_EQ(player.Pref("_soundActivity").Int(-1), 0);
  player.ExpectNoClippedText();
  player.Tap("Frame/Close");
  player.Wait(0.5f);
  EXPECT_TRUE(player.Windows().empty());

  player.Restart();
  player.PlayOnward();
  OpenSettings();
  EXPECT_FALSE(IsOn("Sound"));
  EXPECT_TRUE(IsOn("Music"));
  // The two counts differ on purpose: one tap on a switch gives one click, while the window was
  // opened twice, once on each side of the restart.
  const std::vector<Json> clicks = player.Reports("settings_click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["action"].Text(), "sound_mute");
  EXPECT_EQ(player.Reports("open_dialog_settings_in_game").size(), 2u);
}

TEST_F(Settings, TheLanguageTheSoundTheCoinsAndTheLevelOutlastAKill) {
  OpenSettings();
  player.Tap("Sound/Toggle");
  player.Wait(0.3f);
  player.Tap("Paper/Language");
  player.WaitForWindow("LanguageDialog");
  player.Wait(0.6f);
  player.Tap("Language0");
  // The list of languages opens over the game screen, so the screen's name alone would already
  // hold before the change. Both conditions together wait for the new level.
  player.WaitUntil("the level in German",
                   [&] { return !player.HasWindow("LanguageDialog") && player.Screen() == "Game"; });
  player.PlayOnward();
  // Coins, level and words are read after the change of language, so the German board is what the
  // kill has to preserve. The assertion keeps the later comparison from being one of two missing
  // values.
  const Json coins = player.Pref("_hint");
  ASSERT_FALSE(coins.IsNull()) << "The first level pays.";
  const int level = player.LevelNumber();
  const std::vector<std::string> words = player.UnsolvedWords();

  player.Kill();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), level);
  EXPECT_EQ(player.UnsolvedWords(), words);
  EXPECT_EQ(player.Pref("_hint"), coins);
  OpenSettings();
  EXPECT_EQ(player.Text("Ribbon/Title"), "Einstellungen");
  EXPECT_FALSE(IsOn("Sound"));
}

TEST_F(Settings, GermanChangesEveryTextAndTheLevelAndEnglishFindsTheOldBoardAgain) {
  const std::vector<std::string> english = player.UnsolvedWords();
  // One word is solved so that the English board differs from a fresh one. Finding `left` again at
  // the end then proves that progress was kept, and not merely that the same level was loaded.
  player.Trace(english.front());
  player.Wait(2);
  const std::vector<std::string> left = player.UnsolvedWords();
  ASSERT_THAT(left, Not(Contains(english.front())));

  // Runs the whole way from the game screen through the settings to a row of the list and back to
  // the game, so it can be called again as soon as it returns.
  const auto pick = [&](std::string_view row) {
    OpenSettings();
    player.Tap("Paper/Language");
    player.WaitForWindow("LanguageDialog");
    player.Wait(0.6f);
    player.ExpectNoClippedText();
    player.Tap(row);
    player.WaitUntil("the level in the new language",
                     [&] { return !player.HasWindow("LanguageDialog") && player.Screen() == "Game"; });
    player.PlayOnward();
  };
  // English is in play, so the first row is German.
  pick("Language0");
  EXPECT_THAT(player.UnsolvedWords(), Not(testing::ContainerEq(left)));
  OpenSettings();
  EXPECT_EQ(player.Text("Ribbon/Title"), "Einstellungen");
  EXPECT_EQ(player.Text("Sound/Label"), "Töne");
  player.Tap("Frame/Close");
  player.Wait(0.5f);

  // The first row offers a language other than the one in play, so the same tap that gave German
  // now leads back to English.
  pick("Language0");
  EXPECT_EQ(player.UnsolvedWords(), left);
  const std::vector<Json> changes = player.Reports("settings_change_lang");
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0]["from"].Text(), "En");
  EXPECT_EQ(changes[0]["to"].Text(), "De");
}

TEST_F(Settings, NeitherTheBackKeyNorQuickTapsLeaveAWindowStuckOrActTwice) {
  player.Tap("SettingsButton");
  // Sent with no wait after the tap, so the key falls into the window's opening show.
  player.Back();
  player.Wait(0.6f);
  EXPECT_EQ(player.Windows(), std::vector<std::string>{"SettingsDialog"}) << "The back key waits for the show.";

  // The place is copied before the first tap and both taps aim at it. Tapping by name could not be
  // relied on the second time, with another window already opening over the button.
  const SeenNode about = *player.Find("Buttons/Authors");
  player.TapAt(about.CenterX(), about.CenterY());
  player.TapAt(about.CenterX(), about.CenterY());
  player.Wait(0.6f);
  // The list runs in the order of opening. The single report below shows that the second tap did
  // not open the window again and have it hidden by the list.
  EXPECT_EQ(player.Windows(), (std::vector<std::string>{"SettingsDialog", "AboutAutorsDialog"}));
  EXPECT_EQ(player.Reports("open_dialog_about").size(), 1u);
  player.ExpectNoClippedText();

  // Four presses for two windows: the spare ones land in a closing show or on the bare game
  // screen, and must neither block anything nor leave the game.
  for (int press = 0; press < 4; ++press) {
    player.Back();
    player.Do("wait", {{"frames", 5}});
  }
  player.Wait(1);
  EXPECT_TRUE(player.Windows().empty());
  EXPECT_EQ(player.Screen(), "Game");
  // An empty list of windows does not prove that input still works; opening the settings once more
  // does.
  player.Tap("SettingsButton");
  player.WaitForWindow("SettingsDialog");
}

TEST_F(Settings, TheGameServicesSignInFirstAndThenOpenTheirScreens) {
  OpenSettings();
  player.Tap("LeaderBoard");
  player.Wait(0.5f);
  EXPECT_EQ(player.Pref("_isSocialIn").Int(-1), 1) << "Signed out, the button signs in.";
  // The tap that signs in is left out of settings_click, yet it counts in
  // lead_board_click_setting_dialog, which therefore reaches two further down.
  EXPECT_TRUE(player.Reports("settings_click").empty());
  player.Tap("LeaderBoard");
  player.WaitForWindow("LeaderboardDialog");
  player.Wait(0.6f);
  player.Tap("Close");
  player.Wait(0.6f);
  player.Tap("Achievements");
  player.WaitForWindow("AchievementsDialog");
  player.Wait(0.5f);
  const std::vector<Json> clicks = player.Reports("settings_click");
  ASSERT_EQ(clicks.size(), 2u);
  // The order of the taps tells which is which: the leaderboard reports "awards" and the
  // achievements report "rating".
  EXPECT_EQ(clicks[0]["action"].Text(), "awards");
  EXPECT_EQ(clicks[1]["action"].Text(), "rating");
  EXPECT_EQ(player.Reports("lead_board_click_setting_dialog").size(), 2u);
  EXPECT_EQ(player.Reports("achievements_click_setting_dialog").size(), 1u);
  EXPECT_THAT(player.Windows(), testing::ElementsAre("SettingsDialog", "AchievementsDialog"));
}

// Before the player has a score the leaderboard says how to get one; after a level it shows the player's own row,
// picked out, with the level reached.
TEST_F(Settings, TheLeaderboardSaysWhatToDoUntilThePlayerHasAScore) {
  OpenSettings();
  player.Tap("LeaderBoard");
  player.Wait(0.5f);
  // The first tap only signed in; this one opens the window. After the next level a single tap is
  // enough, as the sign-in holds.
  player.Tap("LeaderBoard");
  player.WaitForWindow("LeaderboardDialog");
  player.Wait(0.6f);
  EXPECT_TRUE(player.Sees("LeaderboardDialog/Panel/Frame/Paper/Empty/Body"));
  EXPECT_FALSE(player.Sees("Scores/Content/You"));
  player.ExpectNoClippedText();
  // Both open windows have a Frame/Close, so the full path says which one is meant.
  player.Tap("LeaderboardDialog/Panel/Frame/Close");
  player.Tap("SettingsDialog/Panel/Frame/Close");

  player.SolveLevel();
  player.Wait(1);
  player.PlayOnward();
  OpenSettings();
  player.Tap("LeaderBoard");
  player.WaitForWindow("LeaderboardDialog");
  player.Wait(0.6f);
  EXPECT_FALSE(player.Sees("LeaderboardDialog/Panel/Frame/Paper/Empty/Body"));
  EXPECT_EQ(player.Text("Scores/Content/You/Name"), "You");
  EXPECT_THAT(player.Text("Scores/Content/You/Score/Level"), HasSubstr("Level"));
  EXPECT_TRUE(player.Sees("Scores/Content/You/Avatar/Face"));
  player.ExpectNoClippedText();
}

TEST(FirstLaunch, TheTermsComeFirstAndThenTheGuidedLevel) {
  Player player{{.offline = true}};
  player.WaitFor("TermUseDialog/Panel/Frame/Paper/Primary");
  player.ExpectNoClippedText();
  EXPECT_EQ(player.Screen(), "Loading");

  player.Tap("Agree/Toggle");
  player.Wait(0.2f);
  EXPECT_FALSE(player.CanTap("Paper/Primary")) << "Without the tick there is no going on.";
  player.Tap("Agree/Toggle");
  player.Tap("Links/Privacy");
  EXPECT_THAT(player.Text("Page/Title"), "Privacy");
  EXPECT_TRUE(player.Sees("PageText"));
  player.Tap("Page/Close");
  player.Wait(0.2f);
  EXPECT_FALSE(player.Sees("PageText"));
  EXPECT_TRUE(player.OpenedLinks().empty()) << "The packaged page needs no browser.";

  player.Tap("Paper/Primary");
  player.WaitForWindow("TutorialDialog");
  EXPECT_EQ(player.Screen(), "Game");
  EXPECT_THAT(player.Reports("terms_use_accept"), testing::SizeIs(1));
  const std::vector<Json> agree = player.Reports("terms_use_agree");
  // The box starts ticked: the first tap takes the tick off and reports "False", the second puts
  // it back.
  ASSERT_EQ(agree.size(), 2u);
  EXPECT_EQ(agree[0]["agree"].Text(), "False");

  // The guide asks for one word at a time, in capitals, and takes it under its dimmer.
  player.Wait(1);
  // Ends when the level changes or the guide closes; the guard limits it to ten rounds, so a guide
  // that stops answering fails the test instead of hanging it.
  for (int guard = 0; guard < 10 && player.LevelNumber() == 0 && player.HasWindow("TutorialDialog"); ++guard) {
    const std::string text = player.Text("Body/Text");
    for (const std::string& word : player.UnsolvedWords()) {
      std::string capitals = word;
      for (char& letter : capitals) letter = static_cast<char>(std::toupper(letter));
      // The guide's text picks the word: "tor" is traced once the text holds "TOR".
      if (text.find(capitals) == std::string::npos) continue;
      player.Trace(word);
      player.Wait(2);
      // Solving a word changes both the text and the list, so the next round reads them afresh.
      break;
    }
  }
  player.WaitUntil("the guide to close", [&] { return !player.HasWindow("TutorialDialog"); });
  const std::vector<Json> closes = player.Reports("tutorial_lvl1");
  ASSERT_EQ(closes.size(), 2u);
  EXPECT_EQ(closes[1]["close"].Text(), "use");

  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
  player.Restart();
  player.PlayOnward();
  EXPECT_FALSE(player.Sees("TermUseDialog"));
  EXPECT_EQ(player.Reports("terms_use_open_dialog").size(), 1u);
}

TEST(FirstLaunch, TheFlagOfTheGuidedLevelChangesTheLanguageAndTheGuideBeginsAgain) {
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.WaitForWindow("TutorialDialog");
  player.Wait(1);
  player.Tap("LanguageButton");
  player.WaitForWindow("LanguageDialog");
  player.Wait(0.6f);
  player.Tap("Language0");
  // The English guide was already open, so its presence proves nothing; the German opening word is
  // what shows that it began again.
  player.WaitUntil("the guide in German", [&] {
    return !player.HasWindow("LanguageDialog") && player.HasWindow("TutorialDialog") &&
           player.Text("Body/Text").starts_with("Wische");
  });
  EXPECT_EQ(player.Windows(), std::vector<std::string>{"TutorialDialog"});
  EXPECT_EQ(player.LevelNumber(), 0);
  EXPECT_THAT(player.UnsolvedWords(), Contains("tor"));
}

TEST(Tutorials, ATutorialShowsOnceAndSaysWhetherItWasUsed) {
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.SetRemote("MvBadWordMessageTutorial", 1);
  player.SolveLevel();
  player.Wait(1);
  player.PlayOnwardToWindow("TutorialDialog");
  player.Wait(0.5f);
  EXPECT_THAT(player.Text("Body/Text"), HasSubstr("doesn't belong"));
  EXPECT_FALSE(player.Sees("TutorialDialog/Panel/Close")) << "This one is closed by its button.";
  player.Back();
  player.Wait(0.5f);
  EXPECT_TRUE(player.HasWindow("TutorialDialog")) << "Nor by the back key.";
  player.Tap("Primary");
  player.Wait(0.5f);
  EXPECT_TRUE(player.Windows().empty());
  EXPECT_EQ(player.Pref("_tutorialDialog:BadWord").Int(-1), 0);

  player.Kill();
  // A plain wait, because PlayOnward deals with windows on its way and could close the one that
  // must not come.
  player.Wait(3);
  EXPECT_FALSE(player.HasWindow("TutorialDialog"));
  const std::vector<Json> reports = player.Reports("tutorial_bad_word");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["show"].Text(), "show");
  EXPECT_EQ(reports[1]["close"].Text(), "use");
}

TEST(Tutorials, InTapModeTheGloveShowsTheModeButtonAfterAPauseUntilItIsPressed) {
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  for (int level = 0; level < 2; ++level) {
    player.SolveLevel();
    player.Wait(1);
  }
  player.PlayOnward();
  // The letter's place comes from the game's state. A single tap on it, in place of a trace, is
  // what brings up TapModeInfo.
  const Json letter = player.State()["letters"][0];
  player.TapAt(letter["x"].Float(), letter["y"].Float());
  ASSERT_TRUE(player.Sees("TapModeInfo"));
  player.Wait(2);
  EXPECT_FALSE(player.Sees("TapModeInfo/Glove")) << "Not before the pause is over.";
  player.WaitFor("TapModeInfo/Glove");
  player.Tap("TapModeInfo");
  player.Wait(8);
  EXPECT_FALSE(player.Sees("Glove"));
  EXPECT_EQ(player.Pref("_clickSelectionModeTutorialButton").Int(-1), 1);
}

}  // namespace
}  // namespace morvane::test
