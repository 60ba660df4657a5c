#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "support/player.h"
#include "support/wheel_document.h"

// What a player sees is whole and uncovered from a tall phone to a tablet: the controls near the edges stay on the
// screen, and what shows over them for a moment leaves them readable.
namespace morvane::test {
namespace {

struct ScreenFit : testing::TestWithParam<const char*> {
  ScreenFit() : player({.size = GetParam(), .offline = true}) {}

  // The window, in the tree's pixels.
  SeenNode Screen() const {
    SeenNode screen;
    const std::string size = GetParam();
    screen.width = std::stof(size.substr(0, size.find('x')));
    screen.height = std::stof(size.substr(size.find('x') + 1));
    return screen;
  }

  // Canvas units in the tree's pixels: the canvas is 1136 units tall, but for a screen wider than 9:16.
  float Unit() const { return std::min(Screen().width / 640, Screen().height / 1136); }

  // The topmost node of that name, which must be in sight.
  SeenNode Seen(std::string_view name) {
    const std::optional<SeenNode> node = player.Find(name);
    if (!node) ADD_FAILURE() << name << " is not in sight.";
    return node.value_or(SeenNode{});
  }

  // Nothing drawn under `folder` but its glow meets `other`.
  void ExpectClear(std::string_view folder, const SeenNode& other) {
    for (const SeenNode& node : player.Tree()) {
      const bool draws = (!node.image.empty() || !node.text.empty()) && node.width > 0 && node.height > 0;
      if (!draws || node.path.find(folder) == std::string::npos || node.image == "ui/rays") continue;
      EXPECT_FALSE(node.Overlaps(other)) << node.path << " at " << node.x << ", " << node.y << " size " << node.width
                                         << " x " << node.height << " meets " << other.path;
    }
  }

  // Everything drawn under `folder` lies on the screen.
  void ExpectOnTheScreen(std::string_view folder) {
    int drawn = 0;
    for (const SeenNode& node : player.Tree()) {
      const bool draws = (!node.image.empty() || !node.text.empty()) && node.width > 0 && node.height > 0;
      if (!draws || node.path.find(folder) == std::string::npos) continue;
      ++drawn;
      EXPECT_TRUE(node.Within(Screen())) << node.path << " at " << node.x << ", " << node.y << " size " << node.width
                                         << " x " << node.height;
    }
    EXPECT_GT(drawn, 0) << "Nothing of " << folder << " is in sight.";
  }

  Player player;
};

TEST_P(ScreenFit, TheCoinCounterShowsWholeWithItsPlus) {
  player.PlayOnward();
  player.WaitFor("TopBar/Coins/Plus");
  ExpectOnTheScreen("/TopBar/Coins/");
}

// The kitchen's wheel stands near the right edge: the glove that points at it stays on the screen all through its
// bounce.
TEST_P(ScreenFit, TheWheelTutorialsGloveStaysOnTheScreen) {
  player.SetRemote("MvDailyBonusSettings", PlainWheel());
  player.SolveLevel();
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  player.WaitUntil("the wheel's close button", [&] { return player.CanTap("WheelFortuneDialog/Panel/Column/Close"); });
  player.Tap("WheelFortuneDialog/Panel/Column/Close");
  player.WaitUntil("the wheel to close", [&] { return player.Windows().empty(); });
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.WaitUntil("the wheel's tutorial", [&] {
    const std::optional<SeenNode> glove = player.Find("TutorialDialog/Panel/Pointer");
    return glove && glove->width > 0;
  });
  for (int look = 0; look < 6; ++look) {
    player.Wait(0.13f);
    ExpectOnTheScreen("TutorialDialog/Panel/Pointer");
  }
}

// The chef's sign of a returning player's gift hangs from behind the top bar, and the letters that open under it
// sparkle under it too.
TEST_P(ScreenFit, TheWelcomeBackSignLeavesTheTopBarAndItsMessageUncovered) {
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SolveLevel();
  player.PlayOnward();
  player.SetRemote("MvStartSessionOpenLetters", 2);
  player.Restart(3600);
  player.PlayOnwardUntil("the sign", [&] { return player.Sees("BoardWithRope/Sign/Message"); });
  player.WaitUntil("a letter to open", [&] { return player.Sees("LetterView/ActivateParticleSystem"); });

  const std::vector<SeenNode> tree = player.Tree();
  const auto at = [&](std::string_view name) {
    return std::ranges::find_if(tree, [name](const SeenNode& node) { return node.path.ends_with(name); });
  };
  ASSERT_NE(at("Sign/Message"), tree.end());
  EXPECT_LT(at("LetterView/ActivateParticleSystem"), at("BoardWithRope/Sign")) << "A burst is drawn over the sign.";
  float barFoot = 0;
  for (const SeenNode& node : tree) {
    if (node.path.find("/TopBar/") != std::string::npos) barFoot = std::max(barFoot, node.y + node.height);
  }
  int ropes = 0;
  for (const SeenNode& node : tree) {
    if (!node.path.ends_with("BoardWithRope/Sign/Rope")) continue;
    ++ropes;
    EXPECT_GE(node.y, barFoot - 1) << "A rope shows across the top bar, down to " << node.y + node.height;
  }
  EXPECT_EQ(ropes, 2);
}

// A returning player's level on the event's day, with the country's six decorations had: the decorations stand in a
// row between the buttons beside the traced word and above the score line.
TEST_P(ScreenFit, TheDecorationsKeepClearOfTheEventButtonAndTheScoreLine) {
  player.launch.clock = "2026-03-07T12:00:00";
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelEn", 345);
  player.SetPref("ldb_decoration_element_index_activate", 6);
  player.PlayOnwardUntil("the level", [&] { return player.State()["playing"].Bool() && player.Windows().empty(); });
  player.WaitUntil("the decorations", [&] { return player.Sees("Decorations/Place0/Icon"); });
  player.Wait(1);
  const SeenNode score = Seen("ScoreLine/Plate");
  for (const SeenNode& button : {Seen("EventButton/EventButton"), Seen("Table/Shuffle/ShuffleButton")}) {
    ExpectClear("/Decorations/", button);
  }
  ExpectClear("/Decorations/", score);
}

// The event's tutorial points at its button, and leaves the bar under it in sight.
TEST_P(ScreenFit, TheEventTutorialsGloveLeavesTheEventsBarInSight) {
  player.launch.clock = "2026-03-07T12:00:00";
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelEn", 345);
  const auto tutorial = [&] {
    const std::optional<SeenNode> text = player.Find("TutorialDialog/Panel/Body/Text");
    return text && text->text.starts_with("A new event has begun");
  };
  // The tutorial comes as the event's first gift is due.
  for (int level = 0; level < 3 && !tutorial(); ++level) {
    player.PlayOnwardUntil("a level or the tutorial", [&] {
      return tutorial() || (player.State()["playing"].Bool() && player.Windows().empty());
    });
    for (const std::string& word : player.UnsolvedWords()) {
      if (tutorial()) break;
      player.Trace(word);
      player.Wait(0.6f);
    }
    player.Wait(1);
  }
  ASSERT_TRUE(tutorial());
  const SeenNode bar = Seen("TutorialDialog/Panel/View/EventButton/Progress/Bar");
  for (int look = 0; look < 6; ++look) {
    player.Wait(0.13f);
    ExpectOnTheScreen("TutorialDialog/Panel/Pointer");
    ExpectClear("TutorialDialog/Panel/Pointer", bar);
  }
}

// The visitor's button stands above the shuffle, and neither its countdown nor the finger that asks for a tap once
// its time is up covers the shuffle.
TEST_P(ScreenFit, TheVisitorsButtonLeavesTheShuffleUncovered) {
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelEn", 20);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SetRemote("MvIncreaseSessionMechList", Json::Parse(R"({"mechanic_include_lvl": 1,
      "mechanic_appear_time_sec": "1", "session_increase_time_sec": "5",
      "first_session_params": {"first_session_activate_time_sec": 1, "first_session_mechanic_duration_time_sec": 5},
      "mechanics_list": [{"name": "butterfly", "probability": 1}]})"));
  const auto reported = [&](std::string_view key) {
    const std::vector<Json> reports = player.Reports("butterfly_mechanic");
    return std::ranges::any_of(reports, [key](const Json& report) { return !report[key].Text().empty(); });
  };
  player.PlayOnward();
  player.WaitUntil("the butterfly on the board", [&] { return reported("show"); });
  for (const std::string& word : player.UnsolvedWords()) {
    if (reported("activate")) break;
    player.Trace(word);
    player.Wait(1.5f);
  }
  player.PlayOnwardUntil("the butterfly on its button", [&] { return reported("activate"); });
  player.WaitFor("VisitorButton/Timer/Time");
  player.Wait(1);
  const SeenNode shuffle = Seen("Table/Shuffle/ShuffleButton");
  ExpectClear("/VisitorButton/", shuffle);
  EXPECT_FALSE(Seen("VisitorButton/Timer").Overlaps(shuffle));

  player.Wait(58);
  player.PlayOnwardUntil("the butterfly's time to be up", [&] { return reported("ready_for_use"); });
  player.WaitUntil("the finger tapping at it", [&] {
    const std::optional<SeenNode> finger = player.Find("VisitorButton/Finger");
    return finger && finger->clip == "tap";
  });
  for (int look = 0; look < 4; ++look) {
    player.Wait(0.2f);
    EXPECT_FALSE(Seen("VisitorButton/Finger").Overlaps(shuffle));
    EXPECT_FALSE(Seen("VisitorButton/Button").Overlaps(shuffle));
  }
}

// The test panel's button in the settings is as large as the settings' other buttons, in a row of its own.
TEST_P(ScreenFit, TheSettingsTestPanelButtonIsAWholeTarget) {
  player.SetPref("_firstLoading", false);
  player.SetRemote("MvCheatPanel", true);
  player.PlayOnward();
  player.Tap("SettingsButton");
  player.WaitForWindow("SettingsDialog");
  player.Wait(1);
  const SeenNode button = Seen("SettingsDialog/Panel/Frame/Paper/FeatureButton/TestPanel");
  constexpr float kSmallestTarget = 64;
  EXPECT_GE(button.height, kSmallestTarget * Unit());
  EXPECT_TRUE(button.Within(Seen("SettingsDialog/Panel/Frame/Paper")));
  for (const std::string_view other : {"Paper/Version", "Paper/Buttons/Authors", "Paper/Buttons/Rate"}) {
    EXPECT_FALSE(button.Overlaps(Seen(other))) << other;
  }
}

// In Russian, the longest, the postcards' countdown to the next daily reward keeps its caption, clock and time on its
// pill.
TEST_P(ScreenFit, ThePostcardsCountdownFitsItsPill) {
  player.launch.locale = "ru";
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelRu", 22);
  const Json document = Json::Parse(resources::Read("config/MvCollections.json").value());
  for (const Json& package : document["collections_list"][0]["collection_elements"]) {
    if (package["package_id"].Text() != "south_africa") continue;
    for (const std::string& picture : package["package_elements"].Texts()) {
      for (int piece = 0; piece < 4; ++piece)
        player.SetPref(fmt::format("travel_south_africa_{}_{}", picture, piece), 1);
    }
  }
  player.SetPref("ldb_collection_pictures_amount", 4);
  for (const char* tutorial :
       {"PostcardsButtonKitchen", "PostcardsDialog", "PostcardsDialogEverydayReward", "PostcardsAvailableInKitchen"}) {
    player.SetPref(fmt::format("_tutorialDialog:{}", tutorial), false);
  }
  player.PlayOnward();
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.PlayOnwardUntil("the postcards' button", [&] { return player.CanTap("PostcardsButton"); });
  player.Tap("PostcardsButton");
  player.WaitUntil("the book to open", [&] { return player.CanTap("PostcardsDialog/Panel/Close"); });
  player.Tap("Reward/Buttons/Primary");
  player.WaitFor("Reward/Countdown/Line/Time");
  player.Wait(1);
  const SeenNode pill = Seen("Reward/Countdown");
  for (const char* part :
       {"Reward/Countdown/Line/Label", "Reward/Countdown/Line/Clock", "Reward/Countdown/Line/Time"}) {
    const SeenNode node = Seen(part);
    EXPECT_TRUE(node.x >= pill.x && node.x + node.width <= pill.x + pill.width)
        << part << " from " << node.x << " to " << node.x + node.width << " on a pill from " << pill.x << " to "
        << pill.x + pill.width;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ScreenFit, testing::Values("640x1136", "480x1120", "1536x2048"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "640x1136" ? "Phone" : size == "480x1120" ? "TallPhone" : "Tablet";
                         });

}  // namespace
}  // namespace morvane::test
