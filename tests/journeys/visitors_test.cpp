#include <gmock/gmock.h>

#include <algorithm>

#include "engine/io/json.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// A visitor list with one visitor, who comes a second into play on every level; its countdown asks for five seconds,
// which a butterfly's stretches to a minute and the others' to ten seconds.
Json OneVisitor(std::string_view entry) {
  return Json::Parse(fmt::format(R"({{"mechanic_include_lvl": 1, "mechanic_appear_time_sec": "1",
      "session_increase_time_sec": "5",
      "first_session_params": {{"first_session_activate_time_sec": 1, "first_session_mechanic_duration_time_sec": 5}},
      "mechanics_list": [{}]}})",
                                 entry));
}

Json TrainSettings(int maxPerLevel, int coinsPerWord = 2) {
  return Json::Parse(fmt::format(
      R"({{"free_trains_lvl": 46, "free_trains_amount": 5, "max_trains_per_lvl": {}, "coins_per_word": {}}})",
      maxPerLevel, coinsPerWord));
}

class Visitors : public testing::Test {
 protected:
  void SetUp() override {
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", 20);
    // The day's first letters, given at a level's start, would open cells before the visitors and the trains come.
    player.SetRemote("MvStartSessionOpenLetters", 0);
  }

  std::vector<SeenNode> WithRig(std::string_view rig, std::string_view skin = {}) {
    std::vector<SeenNode> found;
    for (const SeenNode& node : player.Tree()) {
      if (node.rig == rig && (skin.empty() || node.skin == skin)) found.push_back(node);
    }
    return found;
  }
  // Nodes in sight whose path holds `part`, playing `clip` if one is given.
  size_t Seen(std::string_view part, std::string_view clip = {}) {
    const std::vector<SeenNode> tree = player.Tree();
    return std::ranges::count_if(tree, [&](const SeenNode& node) {
      return node.path.find(part) != std::string::npos && (clip.empty() || node.clip == clip);
    });
  }
  bool Reported(std::string_view event, std::string_view key) {
    const std::vector<Json> reports = player.Reports(event);
    return std::ranges::any_of(reports, [key](const Json& report) { return !report[key].Text().empty(); });
  }
  // Traces the level's words one by one until the visitor's cell opens and it flies to its button.
  void Catch(std::string_view event) {
    player.WaitUntil("the visitor on the board", [&] { return Reported(event, "show"); });
    for (const std::string& word : player.UnsolvedWords()) {
      if (Reported(event, "activate")) break;
      player.Trace(word);
      player.Wait(1.5f);
    }
    player.PlayOnwardUntil("the visitor on its button", [&] { return Reported(event, "activate"); });
    player.WaitFor("VisitorButton/Timer/Time");
  }
  // Plays on while the countdown runs, which it does only in a level.
  void WaitForTheCountdown(std::string_view event, std::string_view key, float seconds) {
    player.Wait(seconds);
    player.PlayOnwardUntil("the countdown's end", [&] { return Reported(event, key); });
  }

  Player player{{.offline = true}};
};

// The butterfly lands on a free letter, flies to its button when that letter opens, and after its minute there its
// glowing button gives one gift box; then it is gone, and the counter of unfinished visitors is cleared.
TEST_F(Visitors, TheButterflyIsCaughtAndGivesOneGiftBox) {
  player.SetRemote("MvIncreaseSessionMechList", OneVisitor(R"({"name": "butterfly", "probability": 1})"));
  player.PlayOnward();
  Catch("butterfly_mechanic");
  EXPECT_EQ(player.Pref("_retentionMechanicFailRepeatNumber").Int(), 0);
  player.Tap("VisitorButton/Button");
  EXPECT_EQ(player.Text("InfoHeader/Banner/Body"), "Keep playing: when the time is up, tap the butterfly for a gift!");

  WaitForTheCountdown("butterfly_mechanic", "ready_for_use", 58);
  player.WaitFor("VisitorButton/Glow");
  player.WaitUntil("the finger tapping at it", [&] { return Seen("VisitorButton/Finger", "tap") > 0; });
  player.Tap("VisitorButton/Button");
  // The box is no window, yet while it shows over the board the letters are not in play.
  player.WaitUntil("the box over the board", [&] { return player.Sees("Gift/GiftBox"); });
  EXPECT_TRUE(player.Windows().empty());
  EXPECT_FALSE(player.State()["playing"].Bool());
  player.WaitUntil("the gift box", [&] {
    return !player.Reports("butterfly_mechanic").empty() && Reported("butterfly_mechanic", "open");
  });
  player.PlayOnwardUntil("the butterfly gone", [&] { return !player.Sees("VisitorButton/Button"); });
  const std::vector<Json> opened = player.Reports("butterfly_mechanic");
  EXPECT_EQ(std::ranges::count_if(opened, [](const Json& report) { return report["open"].Text() == "1"; }), 1);
  EXPECT_EQ(player.Pref("_retentionMechanicFailRepeatNumber").Int(), -1);
}

// The golden butterfly comes back once more after its first chest; each chest drops coins onto free letters, and the
// counter of unfinished visitors counts the chests until the last, which clears it.
TEST_F(Visitors, TheGoldenButterflysChestsDropCoinsAndItComesBackAsOftenAsAsked) {
  player.SetRemote("MvIncreaseSessionMechList",
                   OneVisitor(R"({"name": "golden_butterfly", "probability": 1, "reward_coins_amount": 2,
                                  "mechanic_repeat_number": 2, "mechanic_repeat_timer_multiplier": 1})"));
  player.PlayOnward();
  Catch("golden_butterfly_mechanic");
  const size_t coinsBefore = WithRig("cell_marker", "coin").size();
  WaitForTheCountdown("golden_butterfly_mechanic", "ready_for_use", 58);
  player.Tap("VisitorButton/Button");
  player.Wait(3);
  EXPECT_EQ(WithRig("cell_marker", "coin").size(), coinsBefore + 2);
  EXPECT_EQ(player.Pref("_retentionMechanicFailRepeatNumber").Int(), 1);
  EXPECT_TRUE(player.Sees("VisitorButton/Timer")) << "it comes back";

  // Quitting now keeps the coins on their letters, and reports the unfinished visitor once at the next start.
  player.Kill();
  player.SetRemote("MvIncreaseSessionMechList", OneVisitor(R"({"name": "nobody", "probability": 1})"));
  player.PlayOnward();
  EXPECT_EQ(WithRig("cell_marker", "coin").size(), coinsBefore + 2);
  const std::vector<Json> failed = player.Reports("golden_butterfly_mechanic");
  EXPECT_EQ(std::ranges::count_if(failed, [](const Json& r) { return r["fail_repeat_number"].Text() == "1"; }), 1);
  EXPECT_EQ(player.Pref("_retentionMechanicFailRepeatNumber").Int(), -1);
  EXPECT_FALSE(player.Sees("VisitorButton/Button"));
}

// The ladybug's first visit explains her; while her countdown runs she hops on the pizza, and then she is gone.
TEST_F(Visitors, TheLadybugHopsOnThePizzaWhileHerCountdownRuns) {
  player.SetRemote("MvIncreaseSessionMechList", OneVisitor(R"({"name": "ladybug", "probability": 1})"));
  player.PlayOnward();
  Catch("ladybug_mechanic");
  player.WaitForWindow("TutorialDialog");
  player.PlayOnwardUntil("the tutorial gone", [&] { return player.Windows().empty(); });
  player.WaitUntil("a hop", [&] { return WithRig("ladybug").size() >= 2; });
  // She trails sparks as she hops, and once her hops are over none are left behind.
  player.WaitUntil("her trail", [&] { return Seen("Visitors/LadyBug/PlumeView/Trail") > 0; });
  WaitForTheCountdown("ladybug_mechanic", "finish", 8);
  player.WaitUntil("her leaving", [&] { return !player.Sees("VisitorButton/Button"); });
  player.WaitUntil("her trail gone", [&] { return Seen("PlumeView") == 0; });
  EXPECT_EQ(player.Pref("_retentionMechanicFailRepeatNumber").Int(), -1);
}

// A swipe hides her hop and holds her hints; once the swiped letters have been checked she hops again, whether the
// swipe cut a hop short or came in the second after one had faded.
TEST_F(Visitors, TheLadybugHopsAgainAfterTheLettersAreSwiped) {
  player.SetRemote("MvIncreaseSessionMechList",
                   Json::Parse(R"({"mechanic_include_lvl": 1, "mechanic_appear_time_sec": "1",
                       "session_increase_time_sec": "120",
                       "first_session_params": {"first_session_activate_time_sec": 1,
                                                "first_session_mechanic_duration_time_sec": 120},
                       "mechanics_list": [{"name": "ladybug", "probability": 1}]})"));
  player.PlayOnward();
  Catch("ladybug_mechanic");
  player.WaitForWindow("TutorialDialog");
  player.PlayOnwardUntil("the tutorial gone", [&] { return player.Windows().empty(); });
  // One ladybug sits on her button; a second one is hopping.
  const auto hopping = [&] { return WithRig("ladybug").size() >= 2; };
  // Two letters that make no word: the swipe goes to the check and changes nothing on the board.
  const auto swipe = [&] {
    const Json letters = player.State()["letters"];
    player.Do("down", {{"x", letters[0]["x"]}, {"y", letters[0]["y"]}});
    EXPECT_FALSE(hopping()) << "the touch hides her hop";
    player.Do("move", {{"x", letters[1]["x"]}, {"y", letters[1]["y"]}});
    player.Do("up", {{"x", letters[1]["x"]}, {"y", letters[1]["y"]}});
  };
  // Her first hop comes under her tutorial, whose cover still takes touches as it goes.
  player.WaitUntil("the hop under the tutorial over", [&] { return !hopping(); });

  player.WaitUntil("a hop", hopping);
  swipe();
  player.WaitUntil("a hop after a swipe that cut one short", hopping);
  player.WaitUntil("the hop faded", [&] { return !hopping(); });
  swipe();
  player.WaitUntil("a hop after a swipe just after one faded", hopping);
}

// While the train sits on its button, trains cost nothing at the start of a level and the board shows infinity.
TEST_F(Visitors, TheTrainLendsUnlimitedTrainsWhileItStays) {
  player.SetRemote("MvIncreaseSessionMechList",
                   OneVisitor(R"({"name": "train", "probability": 1, "train_unlimit_min": 1})"));
  player.SetRemote("MvTrainSettingsData", TrainSettings(2));
  player.PlayOnward();
  Catch("train_increase_session_mechanic");
  player.SolveLevel();
  player.PlayOnwardUntil("the next level",
                         [&] { return player.LevelNumber() == 21 && player.State()["playing"].Bool(); });
  player.PlayOnwardUntil("the trains", [&] { return !player.Reports("trains_mechanic_activate").empty(); });
  const Json run = player.Reports("trains_mechanic_activate").back();
  EXPECT_EQ(run["count"].Text(), "2");
  EXPECT_EQ(player.Pref("available_trains").Int(-1), -1) << "none was owned, and none was taken";

  // Once its minute is up it leaves, and the next level starts without trains.
  WaitForTheCountdown("train_increase_session_mechanic", "finish", 50);
  player.WaitUntil("its leaving", [&] { return !player.Sees("VisitorButton/Button"); });
  player.SolveLevel();
  player.PlayOnwardUntil("the level after",
                         [&] { return player.LevelNumber() == 22 && player.State()["playing"].Bool(); });
  player.Wait(3);
  EXPECT_THAT(player.Reports("trains_mechanic_activate"), SizeIs(1));
}

class Trains : public Visitors {
 protected:
  void SetUp() override {
    Visitors::SetUp();
    player.SetPref("_currentLevelEn", 45);
  }
  // The letters of the board that are open, as their labels show.
  int OpenLetters() {
    int open = 0;
    for (const SeenNode& node : player.Tree()) {
      if (node.path.find("/Board/") != std::string::npos && !node.text.empty() && node.text.size() <= 2) ++open;
    }
    return open;
  }
};

// A fresh profile's first trains come at level 46 with their tutorial; after its tap one train opens a letter and drops
// coins, and it is taken from the five given. The same board again runs none.
TEST_F(Trains, TheFreeTrainsComeWithTheirTutorialOpenOneLetterAndPayOnce) {
  player.SetRemote("MvTrainSettingsData", TrainSettings(1));
  player.PlayOnwardUntil("the trains' tutorial", [&] { return player.Sees("TrainTutorial/Bubble"); });
  EXPECT_EQ(player.Text("TrainTutorial/Bubble"),
            "Here come the trains! Each one opens a letter of a word and leaves coins behind.");
  EXPECT_THAT(player.Reports("trains_mechanic_tutorial_show"), SizeIs(1));
  player.Tap("TrainTutorial/Dimmer");
  player.WaitUntil("the run", [&] { return !player.Reports("trains_mechanic_activate").empty(); });
  EXPECT_EQ(player.Reports("trains_mechanic_activate").back()["count"].Text(), "1");
  EXPECT_THAT(player.Reports("trains_mechanic_tutorial_close"), SizeIs(1));
  EXPECT_EQ(player.Pref("available_trains").Int(), 4);
  EXPECT_EQ(OpenLetters(), 1);
  EXPECT_EQ(WithRig("cell_marker", "coin").size(), 2u);

  player.Restart();
  player.PlayOnward();
  player.Wait(3);
  EXPECT_THAT(player.Reports("trains_mechanic_activate"), SizeIs(1));
  EXPECT_EQ(player.Pref("available_trains").Int(), 4);
  EXPECT_EQ(OpenLetters(), 1);
}

// The day's first letters, due at the same level start, give way to the free trains: the trains come with their
// tutorial and open their letter, and the letters wait for a later run.
TEST_F(Trains, TheFreeTrainsComeOnTheirLevelBeforeTheDaysFirstLetters) {
  player.SetRemote("MvStartSessionOpenLetters", 2);
  player.SetRemote("MvTrainSettingsData", TrainSettings(1));
  player.PlayOnwardUntil("the trains' tutorial", [&] { return player.Sees("TrainTutorial/Bubble"); });
  EXPECT_EQ(OpenLetters(), 0);
  player.Tap("TrainTutorial/Dimmer");
  player.WaitUntil("the run", [&] { return !player.Reports("trains_mechanic_activate").empty(); });
  player.Wait(3);
  EXPECT_EQ(player.Reports("trains_mechanic_activate").back()["count"].Text(), "1");
  EXPECT_EQ(OpenLetters(), 1);
  EXPECT_THAT(player.Reports("start_session_open_letters"), IsEmpty());
}

// Without the gift, a run takes only the trains owned.
TEST_F(Trains, TwoOwnedWithAMaximumOfThreeRunTwoAndLeaveNone) {
  player.SetPref("available_trains", 2);
  player.SetRemote("MvTrainSettingsData", TrainSettings(3));
  player.PlayOnwardUntil("the run", [&] { return !player.Reports("trains_mechanic_activate").empty(); });
  EXPECT_EQ(player.Reports("trains_mechanic_activate").back()["count"].Text(), "2");
  EXPECT_EQ(player.Pref("available_trains").Int(), 0);
}

// A run cut short keeps each letter with the train that paid for it.
TEST_F(Trains, AKillDuringTheRunKeepsEachLetterWithItsTrain) {
  player.SetPref("available_trains", 3);
  player.SetPref("ldb_train_tutorial", 0);
  player.SetRemote("MvTrainSettingsData", TrainSettings(3));
  player.PlayOnwardUntil("the first letter", [&] { return OpenLetters() >= 1; });
  player.Kill();
  player.PlayOnward();
  player.Wait(3);
  const int open = OpenLetters();
  EXPECT_GE(open, 1);
  EXPECT_EQ(player.Pref("available_trains").Int(), 3 - open);
}

}  // namespace
}  // namespace morvane::test
