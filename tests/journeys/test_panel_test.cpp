/*
 * Plays the game through a simulated player and checks the tester's panel from outside: by stored
 * preferences, reports, the log and what the screen shows. The fixture starts the game with the
 * panel allowed, and a test then opens the panel, works its rows and, where an effect shows
 * outside it, closes it before looking. Rows may lie outside the visible part of the list, so the
 * helpers that flip, type and read scroll to their node first. A test that needs other remote
 * values or preferences at the start quits the running game, sets them and plays on again.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "support/player.h"
#include "support/wheel_document.h"

namespace morvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The developer's window, with the remote flag that allows it, opened from the settings over the game screen.
class TestPanel : public testing::Test {
 protected:
  // Both values are in place before the game first runs. By the time a test's body begins the game
  // is already playing, so whatever has to be read at the start calls for a Quit first.
  void SetUp() override {
    player.SetPref("_firstLoading", false);
    player.SetRemote("MvCheatPanel", true);
    player.PlayOnward();
  }

  // Goes by way of the settings, so the screen showing must have its SettingsButton, as the game
  // and the kitchen do. Each window gets 0.6 seconds after it is reported before the next tap.
  void OpenPanel() {
    player.Tap("SettingsButton");
    player.WaitForWindow("SettingsDialog");
    player.Wait(0.6f);
    player.Tap("TestPanel");
    player.WaitForWindow("TestDialog");
    player.Wait(0.6f);
  }

  // Waits until no window at all is left, so the settings dialog that led here must be gone too,
  // and then half a second more for what the closing sets off.
  void ClosePanel() {
    player.Tap("Frame/Close");
    player.WaitUntil("the panel to close", [&] { return player.Windows().empty(); });
    player.Wait(0.5f);
  }

  // Drags the panel's rows by slow steps until the node can be tapped: down first, then back up.
  void Reveal(std::string_view name) {
    // Direction 1 starts below the middle and moves to smaller y, and -1 does the reverse. With
    // rows 500 high the reach is 200: the pointer goes from 100 past the centre to 100 before it,
    // in eight steps of 25. A node that can be tapped already costs no drag.
    for (const float direction : {1.f, -1.f}) {
      for (int drag = 0; drag < 30 && !player.CanTap(name); ++drag) {
        // The rows are looked up again for each drag and dereferenced without a check, so the
        // panel must be open.
        const SeenNode rows = *player.Find("TestDialog/Panel/Frame/Paper/Rows");
        const float x = rows.x + 30, reach = rows.height * 0.4f * direction;
        const float from = rows.CenterY() + reach / 2;
        player.Do("down", {{"x", x}, {"y", from}});
        for (int step = 1; step <= 8; ++step) player.Do("move", {{"x", x}, {"y", from - reach * step / 8}});
        player.Wait(0.3f);
        player.Do("up", {{"x", x}, {"y", from - reach}});
        player.Wait(0.4f);
      }
      if (player.CanTap(name)) return;
    }
    // FAIL returns from this method alone, which has to stay void for that. The caller goes on to
    // its own tap or reading, so one missing row may report more than one failure.
    FAIL() << "The panel has no " << name;
  }

  // Reverses the toggle whatever its state, so a test has to know how the row stands beforehand.
  // It takes the node's whole path, for rows whose toggles have names such as GiftSpin/Enabled;
  // Switch adds the usual /Toggle.
  void Flip(std::string_view toggle) {
    Reveal(toggle);
    player.Tap(toggle);
    player.Wait(0.3f);
  }
  void Switch(std::string_view row) { Flip(fmt::format("{}/Toggle", row)); }

  // Types into the field in place of what it shows, and presses Enter unless told not to.
  void Type(std::string_view field, std::string_view text, bool enter = true) {
    Reveal(field);
    player.Tap(field);
    // The twelve backspaces clear what the field holds, so a longer content would leave a rest in
    // front of the new text. For "250" the player sends twelve backspaces, the digits and a line
    // end. Without the line end the field stays in edit, which is how the tests reach the entry
    // that is taken as the panel closes.
    player.Do("text", {{"text", std::string(12, '\b') + std::string(text) + (enter ? "\n" : "")}});
    player.Wait(0.1f);
  }

  // Takes the same path as Type and reads the Value node below it, so "Money/Field" is read at
  // "Money/Field/Value". It may scroll the panel on the way.
  std::string Shows(std::string_view field) {
    Reveal(field);
    return player.Text(fmt::format("{}/Value", field));
  }

  // The framework builds a new fixture for each test, so no test sees the game of another.
  Player player{{.offline = true}};
};

// A plain TEST, so the fixture's SetUp with its remote flag does not run and the player here
// starts without it.
TEST(TestPanelFlag, WithoutTheFlagTheSettingsHaveNoPanelButton) {
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.PlayOnward();
  player.Tap("SettingsButton");
  player.WaitForWindow("SettingsDialog");
  player.Wait(0.6f);
  EXPECT_FALSE(player.Sees("TestPanel"));
}

TEST_F(TestPanel, ItOpensFromTheGameAndFromTheKitchenAndItsCountersAndFrameRateShowAtOnce) {
  OpenPanel();
  Switch("FpsToggle");
  Type("Money/Field", "-5");
  // A negative balance is raised to 0. The -1 given to Int below keeps a stored 0 apart from a key
  // that is not there.
  EXPECT_EQ(Shows("Money/Field"), "0");
  EXPECT_EQ(player.Pref("_hint").Int(-1), 0);
  Type("Money/Field", "250");
  EXPECT_EQ(player.Pref("_hint").Int(), 250);
  // The last report is the one to read, since the entry of -5 before it may have sent its own.
  EXPECT_EQ(player.Reports("coins", "profile").back()["value"].Int(), 250) << "The balance's user property.";
  EXPECT_EQ(player.Reports("Coins_Use").back()["Balance"].Int(), 250);
  player.ExpectNoClippedText();
  ClosePanel();
  EXPECT_THAT(player.Text("FpsCounter/Fps"), HasSubstr("fps"));
  EXPECT_EQ(player.Text("TopBar/Coins/Plate/Balance"), "250");

  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.PlayOnwardUntil("the kitchen to settle", [&] { return player.CanTap("SettingsButton"); });
  OpenPanel();
  EXPECT_EQ(Shows("Money/Field"), "250");
  // The counter is still on from the first opening, so this second flip turns it off.
  Switch("FpsToggle");
  ClosePanel();
  EXPECT_FALSE(player.Sees("FpsCounter"));
}

TEST_F(TestPanel, EachInputStoresItsNumberAndTheLevelRestartsOnceThePanelHasClosed) {
  OpenPanel();
  struct Case {
    const char* field;
    const char* typed;
    const char* shown;
    const char* key;
    int stored;
  };
  // The rows do not share one rule. The letter, pointer and lightning hints are stock counts: "x"
  // is taken as 0 and -2 is raised to 0. HintLightningCount keeps its -5. The fallback of -99
  // equals none of the expected numbers, so a key that was not written fails.
  for (const Case& c : {Case{"HintLetter/Field", "7", "7", "HintLetterData", 7},
                        Case{"HintPointer/Field", "x", "0", "HintPointerData", 0},
                        Case{"HintLightning/Field", "-2", "0", "HintLightningData", 0},
                        Case{"HintLightningCount/Field", "-5", "-5", "_testLightningCount", -5},
                        Case{"Spins/Field", "4", "4", "AvailableFreeSpinsData", 4},
                        Case{"LevelRateProbability/Field", "80", "80", "ldb_test_level_rate_probability", 80},
                        Case{"Trains/Field", "6", "6", "available_trains", 6},
                        Case{"SkillPoints/Field", "120", "120", "AllAmountSkillPointsData", 120}}) {
    Type(c.field, c.typed);
    EXPECT_EQ(Shows(c.field), c.shown) << c.field;
    EXPECT_EQ(player.Pref(c.key).Int(-99), c.stored) << c.field;
  }
  // The field counts levels from 1 and LevelNumber counts from 0: 0 is raised to 1, and a typed 4
  // becomes level 3. Two levels are entered before the panel closes, and the later one is played.
  Type("Level/Field", "0");
  EXPECT_EQ(Shows("Level/Field"), "1");
  Type("Level/Field", "4");
  EXPECT_EQ(player.LevelNumber(), 0) << "Not while the panel is open.";
  ClosePanel();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 3);

  OpenPanel();
  // No Enter here, so the 2 is still being edited when the back key closes the panel; it has to
  // give level number 1.
  Type("Level/Field", "2", false);
  player.Back();
  player.WaitUntil("the panel to close", [&] { return player.Windows().empty(); });
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1) << "Left by the back key, the field counts too.";
}

// The first level has no letter hint yet: the stock typed in the panel brings its button, once the level in play has
// been opened again as the panel went. A field still being edited as the panel closes counts, and only once, however
// often the panel opens afterwards.
TEST_F(TestPanel, AsThePanelGoesTheLevelInPlayTakesWhatWasTypedOnce) {
  ASSERT_FALSE(player.Sees("LetterHint/HintButton"));
  OpenPanel();
  // The same 15 is entered twice in this test, here with Enter and later left in edit, and the log
  // may carry its line a single time.
  Type("PromoCoolDown/Field", "15");
  Type("HintLetter/Field", "7", false);
  ClosePanel();
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 7);
  EXPECT_EQ(player.Text("LetterHint/HintButton/Face/Badge/Count"), "7");
  OpenPanel();
  ClosePanel();
  OpenPanel();
  Type("PromoCoolDown/Field", "15", false);
  ClosePanel();
  const std::string log = player.Log();
  const std::string line = R"(key:"MvPromoCoolDown" value:"15")";
  size_t count = 0;
  // Each search starts one character after the last match, so the loop ends once find has no
  // further match.
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
  EXPECT_EQ(count, 1u);
}

TEST_F(TestPanel, EverySwitchStoresWhatItShowsAndTheWheelsTwoExcludeEachOther) {
  OpenPanel();
  struct Case {
    const char* row;
    const char* key;
    Json on;
  };
  // The last column is what one flip from the starting state stores, not a value for "on": rows
  // that start on end at 0 or "False". The whole Json value is compared, so the text "False" and
  // the number 0 do not pass for each other.
  for (const Case& c :
       {Case{"Rewarded", "_stateTestAdTypeRewarded", 0}, Case{"Interstitial", "_stateTestAdTypeInterstitial", 0},
        Case{"Native", "_stateTestAdTypeNative", 0}, Case{"SkipAds", "_skippingAdsIsOn:", 1},
        Case{"AdLogging", "_testAdsLoggingKey:", 1}, Case{"SkipSpin", "_isWheelSkipPermanent", 1},
        Case{"EndlessCombo", "ldb_test_endless_combo_enabled", 1},
        Case{"HardLevelWarning", "ldb_test_complicated_level_hint_enabled", 1},
        Case{"Decorations", "ldb_test_level_customization_elements_visibility", 0},
        Case{"LetterHitAreas", "ldb_visible_collider_letter_test", 1},
        Case{"AlphabeticalWords", "cheat_manager_MvUsualLvlSortAlphabet", "False"},
        Case{"ExactWordPosition", "cheat_manager_MvExactWordPosition", "False"},
        Case{"TapLettering", "cheat_manager_MvAlternateLetteringIsActive", "False"}}) {
    Switch(c.row);
    EXPECT_EQ(player.Pref(c.key), c.on) << c.row;
  }
  // The order matters: the gift is switched on first, so that switching on the jackpot has
  // something to turn off. That leaves 1 for the jackpot and 0 for the gift.
  Switch("WheelGift");
  Switch("Jackpot");
  EXPECT_EQ(player.Pref("_permanentJackpot:").Int(), 1);
  EXPECT_EQ(player.Pref("_permanentGift:").Int(), 0) << "Stored off, as it shows.";

  Switch("TestNetworks");
  Switch("Network_vungle");
  EXPECT_EQ(player.Pref("_stateTestAdsNetworkvungle").Int(-1), 0);
  Switch("BaseHint");
  Reveal("BaseHintType/Dropdown");
  player.Tap("BaseHintType/Dropdown");
  player.Tap("DropdownList/Entries/Entry2");
  // The choice is stored as a complete document in the form of the remote value it replaces, not
  // as the number of the entry.
  EXPECT_EQ(player.Pref("cheat_manager_MvBaseHintLogic").Text(), R"({"base_hint_priority":["random_letter"]})");
  Type("PromoCoolDown/Field", "15");
  EXPECT_EQ(player.Pref("cheat_manager_MvPromoCoolDown").Text(), "15");
  // LetterHitAreas was switched on in the table above; its effect belongs to the board, so it is
  // looked for after the panel has gone.
  ClosePanel();
  EXPECT_TRUE(player.Sees("HitArea/HitAreaShape")) << "The letters' hit areas are drawn.";
}

// A wheel of coins with one sector in a hundred and eighty-one that is something else.
Json WheelWithOne(std::string_view value) {
  // The last sector is replaced whole, and the others stay as PlainWheel gives them. The doubled
  // braces are literal ones for fmt: a value of {"type": "Gift", "probability": 1} ends up as the
  // one entry of "values" in sector 10. PlainWheel must have at least one sector, since back()
  // needs one.
  const Json wheel = PlainWheel();
  std::vector<Json> sectors(wheel["sectors"].begin(), wheel["sectors"].end());
  sectors.back() = Json::Parse(fmt::format(R"({{"sector_id": 10, "values": [{}]}})", value));
  return wheel.With("sectors", Json::Array(sectors));
}

constexpr std::string_view kSpin = "WheelFortuneDialog/Panel/Column/SpinArea/Spin";

// The tester's switch makes every spin stop on the jackpot.
TEST_F(TestPanel, WhileTheTesterAsksForItTheWheelStopsOnTheJackpot) {
  player.Quit();
  // Without the switch a spin would stop here about once in 181 times, or 0.6 percent, so reaching
  // the jackpot on the first spin speaks for the switch.
  player.SetRemote("MvDailyBonusSettings", WheelWithOne(R"({"type": "Jackpot", "amount": 500, "probability": 1})"));
  player.PlayOnward();
  OpenPanel();
  Switch("Jackpot");
  ClosePanel();
  // Solving the level is what leads to the wheel; the spin button is then waited for separately,
  // because the window is there before the button can be tapped.
  player.SolveLevel();
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  player.Tap(kSpin);
  player.WaitUntil("the jackpot's celebration", [&] { return player.Sees("JackpotWin/Rays"); });
}

// The wheel's gift, forced by the tester, holds the tester's own gift: 77 coins, which no gift of the documents pays.
TEST_F(TestPanel, TheWheelsGiftHoldsTheTestersGift) {
  player.Quit();
  player.SetRemote("MvDailyBonusSettings", WheelWithOne(R"({"type": "Gift", "probability": 1})"));
  player.PlayOnward();
  OpenPanel();
  Switch("WheelGift");
  // The override is switched on before its amount is typed, and the coins row needs no flip
  // because it is on from the start.
  Switch("GiftOverride");
  Type("GiftCoins/Amount", "77");
  ClosePanel();
  player.SolveLevel();
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
  // Read just before the spin, so that coins paid earlier, for the solved level for instance, do
  // not count in the difference.
  const int coins = player.Pref("_hint").Int();
  player.Tap(kSpin);
  // The wait ends at the first change of the balance, so the 77 coins must arrive in the
  // preference in one step.
  player.WaitUntil("the gift's coins", [&] { return player.Pref("_hint").Int() != coins; });
  EXPECT_EQ(player.Pref("_hint").Int(), coins + 77);
}

TEST_F(TestPanel, TheGiftRowsKeepOneOnAndOutlastARestart) {
  OpenPanel();
  Switch("GiftOverride");
  Flip("GiftSpin/Enabled");
  Type("GiftSpin/Amount", "-3");
  EXPECT_EQ(Shows("GiftSpin/Amount"), "0");
  Type("GiftSpin/Amount", "3");
  // At this point spin and coins are both on. Coins go off, then spin, which would leave no gift;
  // the coins come back with their amount of 10, and spin drops out of the stored text.
  Flip("GiftCoins/Enabled");
  Flip("GiftSpin/Enabled");
  // The stored list has a comma after its last entry as well, so the exact text is compared here
  // instead of a parsed document.
  EXPECT_EQ(player.Pref("ldb_test_gift_box_values").Text(),
            R"({"values":[{"type":"Coins","amount":"10","locked":"False"},]})")
      << "The last one off brings the coins back.";
  // Spin comes back with the 3 typed earlier: a row that is off keeps its amount. Its lock is then
  // set, to be found again after the restart.
  Flip("GiftSpin/Enabled");
  Flip("GiftSpin/Locked");
  ClosePanel();

  player.Restart();
  player.PlayOnward();
  OpenPanel();
  Reveal("GiftSpin/Amount");
  EXPECT_EQ(Shows("GiftSpin/Amount"), "3");
  EXPECT_EQ(
      player.Pref("ldb_test_gift_box_values").Text(),
      R"({"values":[{"type":"Coins","amount":"10","locked":"False"},{"type":"Spin","amount":"3","locked":"True"},]})");
}

TEST_F(TestPanel, ResetGameEmptiesTheDataButKeepsWhatLinksPointToAndTheTermsComeBack) {
  namespace fs = std::filesystem;
  const TempFolder outside;
  files::Write(outside / "music/track.ogg", "kept");
  player.Quit();
  // A reset that followed the link would delete the track in the outside folder. The link itself
  // has to go, as the check of the remaining names shows, while the file behind it stays.
  fs::create_directory_symlink(outside / "music", player.DataFolder() / "Linked");
  files::Write(player.DataFolder() / "Postcards/rome.png", "gone");
  player.PlayOnward();
  OpenPanel();
  Reveal("ResetGame");
  // The reset ends the game, which reaches the test as an exception from the tap or from the wait
  // after it. The second of waiting gives the ending time to arrive.
  EXPECT_THROW(
      {
        player.Tap("ResetGame");
        player.Wait(1);
      },
      GameEnded);
  // ElementsAre asks for exactly this one key, so any other preference that outlives the reset
  // fails the test.
  EXPECT_THAT(player.PrefKeys(), ElementsAre("_forceUpdateRCState"));
  std::vector<std::string> left;
  for (const fs::path& entry : files::List(player.DataFolder())) left.push_back(entry.filename());
  EXPECT_THAT(left, testing::Each(testing::StartsWith("preferences.")));
  EXPECT_EQ(files::Read(outside / "music/track.ogg"), "kept");
  EXPECT_TRUE(fs::exists(player.ServicesFolder()));

  player.WaitFor("TermUseDialog/Panel/Frame/Paper/Primary");
}

TEST_F(TestPanel, AStoredOverrideThatTheValueNowRefusesIsSkippedAndTheGameStarts) {
  player.Quit();
  // Two stored overrides, one refused and one accepted: the checks below show that refusing -40
  // does not stop the other from being applied.
  player.SetPref("cheat_manager_MvPromoCoolDown", "-40");
  player.SetPref("cheat_manager_MvExactWordPosition", "False");
  // Valid documents with no second mark and no strategy that the panel knows.
  player.SetRemote("MvDailyOrderRefreshTimeMarks", Json::Parse(R"({"refresh_time_marks": [0]})"));
  player.SetRemote("MvBaseHintLogic", Json::Parse(R"({"base_hint_priority": []})"));
  player.PlayOnward();
  EXPECT_THAT(player.Log(), HasSubstr("CheatPanel refused the test value \"-40\""));
  OpenPanel();
  Reveal("ExactWordPosition/Toggle");
  // The toggle's state is read from its picture: a knob left of the middle means off, which
  // matches the stored "False".
  EXPECT_EQ(
      player.Find("ExactWordPosition/Toggle/Knob")->CenterX() < player.Find("ExactWordPosition/Toggle")->CenterX(),
      true)
      << "The override that it took is in force.";
  Reveal("DailyCooldown/Field");
  const std::optional<SeenNode> coolDown = player.Find("DailyCooldown/Field/Value");
  // A missing value node and an empty one both count as showing nothing.
  EXPECT_EQ(coolDown ? coolDown->text : "", "");
  Switch("BaseHint");
  EXPECT_TRUE(player.Pref("cheat_manager_MvBaseHintLogic").IsNull()) << "Nothing is applied for a strategy it lacks.";
}

TEST_F(TestPanel, TheButtonsResetTheAdsAndTheTutorialsAndTheGrandTourFliesOff) {
  player.Quit();
  // Each preference starts at the opposite of what the buttons should leave: ads from false to 1,
  // money spent from 40 to 0, the train tutorial from false to 1. In the tutorial keys 0 means
  // already shown and 1 still to be shown.
  player.SetPref("_ads", false);
  player.SetPref("_moneySpent", 40);
  player.SetPref("ldb_train_tutorial", false);
  player.PlayOnward();
  ASSERT_EQ(player.Pref("_tutorialDialog:Lvl1").Int(-1), 0) << "The first level's tutorial was shown.";
  OpenPanel();
  // AdTestScreen comes last because it opens a screen of its own, which is closed below before the
  // panel is used again.
  for (const char* button : {"ResetAds", "ResetTutorials", "CopyPushToken", "AdTestScreen"}) {
    Reveal(button);
    player.Tap(button);
    player.Wait(0.2f);
  }
  EXPECT_EQ(player.Pref("_ads").Int(), 1);
  EXPECT_EQ(player.Pref("_moneySpent").Int(), 0);
  EXPECT_EQ(player.Pref("_tutorialDialog:Lvl1").Int(), 1);
  EXPECT_EQ(player.Pref("ldb_train_tutorial").Int(), 1);
  const std::string token = player.Do("clipboard")["text"].Text();
  EXPECT_FALSE(token.empty()) << "The push token, or \"not token\" without one.";
  player.Tap("AdsTestScreen/Panel/Frame/Close");
  player.Wait(0.3f);

  Reveal("GrandTour");
  player.Tap("GrandTour");
  player.Wait(0.1f);
  EXPECT_TRUE(player.Windows().empty()) << "The panel closes at once.";
  EXPECT_EQ(player.Pref("_currentLevelEn").Int(), 2005);
  player.WaitForScreen("Map");
}

// In the first country, once its pictures are stored, the button opens all four pieces of each of its postcards.
TEST_F(TestPanel, OpenAllPostcardsOpensEveryPieceOfTheCountryReached) {
  const Json document = Json::Parse(resources::Read("config/MvCollections.json").value());
  std::vector<std::string> keys;
  // The keys come from the game's own collections file. Each picture of the package gives four,
  // ending in _0 to _3, so four pictures make the sixteen asserted below. That assertion keeps a
  // changed file from leaving the test with too little to count.
  for (const Json& package : document["collections_list"][0]["collection_elements"]) {
    if (package["package_id"].Text() != "south_africa") continue;
    for (const std::string& picture : package["package_elements"].Texts()) {
      for (int piece = 0; piece < 4; ++piece) keys.push_back(fmt::format("travel_south_africa_{}_{}", picture, piece));
    }
  }
  ASSERT_EQ(keys.size(), 16u);
  // Reads the preferences anew on each call, so it can serve both the check before the tap and the
  // wait after it.
  const auto opened = [&] {
    return std::ranges::count_if(keys, [&](const std::string& key) { return player.Pref(key).Int() == 1; });
  };
  player.Quit();
  player.SetPref("_currentLevelEn", 22);  // the postcards' first level, from which their pictures are fetched
  player.PlayOnward();
  ASSERT_EQ(opened(), 0);
  // Time for the pictures to be fetched and stored, since the button works on pictures that are
  // already there.
  player.Wait(3);
  OpenPanel();
  Reveal("OpenAllCollections");
  player.Tap("OpenAllCollections");
  player.WaitUntil("every piece open", [&] { return opened() == 16; });
}

TEST_F(TestPanel, ThePiggyBankAndTheOrdersTakeTheirTestValuesAndTheTestModeQuits) {
  player.Quit();
  // More coins than the capacity of 30 typed later, so that the lowering can be seen.
  player.SetPref("ldb_current_piggy_bank_coins", 100);
  player.PlayOnward();
  OpenPanel();
  Switch("PiggyBankTest");
  EXPECT_EQ(player.Pref("_piggyBankTestKey").Int(), 1);
  EXPECT_NE(Shows("PiggyCapacity/Field"), "-1") << "The piggy bank's own values to start from.";
  // Remembered before the 0 is typed, so the refusal is checked against whatever capacity the game
  // began with.
  const Json capacity = player.Pref("_piggyBankMaxCoinsTestKey");
  Type("PiggyCapacity/Field", "0");
  EXPECT_EQ(player.Pref("_piggyBankMaxCoinsTestKey"), capacity) << "Refused, and nothing stored.";
  Type("PiggyCapacity/Field", "30");
  EXPECT_EQ(player.Pref("_piggyBankMaxCoinsTestKey").Int(), 30);
  EXPECT_EQ(player.Pref("ldb_current_piggy_bank_coins").Int(), 30) << "The coins saved are lowered to it.";
  Type("PiggyOpen/Field", "40");
  // The 40 typed is above the capacity of 30, so what is stored may not exceed 30; the exact
  // number is left open.
  EXPECT_LE(player.Pref("_piggyBankOpenCoinsTestKey").Int(), 30);
  Reveal("PiggyButtonType/Dropdown");
  player.Tap("PiggyButtonType/Dropdown");
  player.Tap("DropdownList/Entries/Entry1");
  EXPECT_EQ(player.Pref("_piggyBankButtonTypeTestKey").Int(), 1);

  Type("DailyCooldown/Field", "600");
  // The typed cooldown becomes a row of marks at its multiples: 0, 600 and 1200, then 1440 as the
  // last, since 1800 would lie beyond it. The field shows the second mark, which is how 600 is
  // read back.
  EXPECT_EQ(player.Pref("cheat_manager_MvDailyOrderRefreshTimeMarks").Text(),
            R"({"refresh_time_marks": [0,600,1200,1440]})");
  EXPECT_EQ(Shows("DailyCooldown/Field"), "600");
  Type("PromoDuration/Field", "30");
  EXPECT_EQ(player.Pref("cheat_manager_MvPromoDuration").Text(), "30");

  Reveal("AdTestMode/Toggle");
  // The toggle ends the game, so its preference has to be written before that; it is read
  // afterwards.
  EXPECT_THROW(
      {
        player.Tap("AdTestMode/Toggle");
        player.Wait(1);
      },
      GameEnded);
  EXPECT_EQ(player.Pref("_isAdTesting").Int(), 1);
}

TEST_F(TestPanel, TheVisitorRowsRebuildTheirDocumentFromWholeNumbersAlone) {
  OpenPanel();
  Type("IncludeLevel/Field", "12");
  EXPECT_EQ(Shows("IncludeLevel/Field"), "12");
  // Parses the stored override again on each call, so each check sees the document as the latest
  // entry left it.
  const auto document = [&] { return Json::Parse(player.Pref("cheat_manager_MvIncreaseSessionMechList").Text()); };
  EXPECT_EQ(document()["mechanic_include_lvl"].Int(), 12);
  EXPECT_EQ(document()["mechanics_list"].Size(), 4u);
  // The visitors share the probability evenly: four of them have 0.25 each, and the single one
  // left further down has 1.
  EXPECT_EQ(document()["mechanics_list"][0]["probability"].Float(), 0.25f);
  Type("IncludeLevel/Field", "twelve");
  EXPECT_EQ(Shows("IncludeLevel/Field"), "12") << "Refused, the field shows what it had.";
  Type("GoldenCoins/Field", "-5");
  // Any whole number is taken, a negative one too; it is words such as "twelve" that are refused.
  EXPECT_EQ(document()["mechanics_list"][2]["reward_coins_amount"].Int(), -5);

  for (const char* row : {"LadyBag", "Butterfly", "GoldenButterfly"}) Switch(row);
  EXPECT_EQ(player.Pref("_stateTestRetentionMechanicLadyBag").Int(-1), 0);
  EXPECT_FALSE(player.Sees("GoldenCoins")) << "Its fields go with the golden butterfly.";
  ASSERT_EQ(document()["mechanics_list"].Size(), 1u);
  EXPECT_EQ(document()["mechanics_list"][0]["name"].Text(), "train");
  EXPECT_EQ(document()["mechanics_list"][0]["probability"].Float(), 1.f);
  // Unlike the gift rows, the visitors may all be off, which leaves an empty list.
  Switch("Train");
  EXPECT_EQ(document()["mechanics_list"].Size(), 0u);
}

// The visitors' first level comes down to the one in play: the one visitor left on comes as soon as the panel has
// gone.
TEST_F(TestPanel, AVisitorComesFromTheLevelTypedInThePanel) {
  player.Quit();
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.PlayOnward();
  OpenPanel();
  // Three of the four visitors go off, which leaves the ladybug as the one that can come.
  for (const char* row : {"Butterfly", "GoldenButterfly", "Train"}) Switch(row);
  Type("IncludeLevel/Field", "1");
  ClosePanel();
  player.WaitUntil("the ladybug on the board", [&] {
    const std::vector<Json> reports = player.Reports("ladybug_mechanic");
    // Looks for any report with a filled "show", since reports of this name may also come without
    // it.
    return std::ranges::any_of(reports, [](const Json& report) { return !report["show"].Text().empty(); });
  });
}

}  // namespace
}  // namespace morvane::test
