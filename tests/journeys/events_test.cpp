#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "support/player.h"
#include "support/wheel_document.h"

namespace morvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kEventsFirstLevel = 63;  // 64 as the player counts
// Saturday: the one day left of a Monday-to-Saturday event, so its goal is one day's items.
constexpr const char* kSaturday = "2026-03-07T12:00:00";
constexpr const char* kUrl = "https://content.morvane.invalid/events/";

// An event of two items a day, one a word, with a gift at half the goal and the chest at the goal; items past the
// goal pay three coins. The first gift's postcard pieces come from `collection`, when one is named.
Json Events(std::string_view id = "harvest", std::string_view collection = "") {
  const std::string text = fmt::format(
      R"({{"weekly_events_schedule": {{"monday": "{0}", "tuesday": "{0}", "wednesday": "{0}", "thursday": "{0}",
      "friday": "{0}", "saturday": "{0}"}},
      "weekly_events_list": [{{"event_id": "{0}", "event_type": "CollectCellObjects", "event_repeatable": true,
      "words_per_day": 2, "items_per_day": 2, "extra_coins_for_item": 3,
      "event_progressbar": [{{"percent": 50, "gift_type": "event_first_gift", "collection_id": "{2}"}},
                            {{"percent": 100, "gift_type": "event_final_gift"}}],
      "event_dialog_title": [{{"language": "En", "value": "Harvest"}}],
      "event_dialog_text": [{{"language": "En", "value": "Find the tomatoes!"}}],
      "event_item_header_image_url": "{1}tomato_header.png", "event_item_cell_image_url": ["{1}tomato_cell.png"],
      "event_dialog_image_url": "{1}tomato_basket.png", "event_dialog_background_url": "{1}tomato_garden.png"}}]}})",
      id, kUrl, collection);
  return Json::Parse(text);
}

// A butterfly a second into play on every level from `firstLevel`.
Json Visitors(int firstLevel) {
  return Json::Parse(fmt::format(R"({{"mechanic_include_lvl": {}, "mechanic_appear_time_sec": "1",
      "session_increase_time_sec": "5",
      "first_session_params": {{"first_session_activate_time_sec": 1, "first_session_mechanic_duration_time_sec": 5}},
      "mechanics_list": [{{"name": "butterfly", "probability": 1}}]}})",
                                 firstLevel));
}

class WeeklyEvents : public testing::Test {
 protected:
  // Plays on through the other windows of the start until the event's own comes.
  void PlayToEventWindow(std::string_view what) {
    player.PlayOnwardUntil(what, [&] { return player.HasWindow("EventsDialog"); });
  }

  void SetUp() override {
    player.launch.clock = kSaturday;
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", kEventsFirstLevel + 1);
    // Kept from an earlier fetch: else the game's own event may start while the first fetch is under way.
    player.SetRemoteAsKept("MvWeeklyEvents", Events());
    // The visitors would wait for the event, and it for them: these journeys are the event's alone.
    player.SetRemote("MvIncreaseSessionMechList", Visitors(2000));
  }

  int Pref(std::string_view key) { return static_cast<int>(player.Pref(key).Int()); }
  int Found() { return Pref("_currentObjectsFoundWeeklyEventsState"); }
  bool Taken(int step) { return Pref(fmt::format("_isGetGiftIndexWeeklyEventsState.{}", step)) == 1; }
  std::vector<int> GiftOrders() {
    std::vector<int> orders;
    for (const Json& report : player.Reports("weekly_event_get_gift")) orders.push_back(report["gift_order"].Int());
    return orders;
  }
  int ItemsOnBoard() {
    int items = 0;
    for (const SeenNode& node : player.Tree()) {
      if (node.path.ends_with("LetterView/Events/Icon") && node.image == "tomato_cell.png") ++items;
    }
    return items;
  }
  // Plays on through whatever windows come until no event window or gift box is left.
  void TakeWhatIsOffered() {
    player.PlayOnwardUntil("the gifts taken",
                           [&] { return player.State()["playing"].Bool() && player.Windows().empty(); });
  }

  Player player{{.offline = true}};
};

// The start window comes on the event's day, the items fade onto the board as it closes, each found item is
// reported and fills the bar, each reached step pays once, and items past the goal pay coins.
TEST_F(WeeklyEvents, AnEventStartsFillsItsStepsPaysEachOnceAndPaysCoinsPastTheGoal) {
  PlayToEventWindow("the start window");
  EXPECT_EQ(player.Text("EventsDialog/Panel/Frame/Ribbon/Title"), "Harvest");
  EXPECT_EQ(player.Text("EventsDialog/Panel/Frame/Paper/Body"), "Find the tomatoes!");
  // The reports of the start's first frames may still be on their way.
  player.WaitUntil("the window's report", [&] { return !player.Reports("weekly_event_dialog_open").empty(); });
  ASSERT_THAT(player.Reports("weekly_event_start_attempt"), Not(IsEmpty()));
  EXPECT_EQ(player.Reports("weekly_event_start_attempt").back()["success"].Bool(), true);
  EXPECT_EQ(player.Reports("weekly_event_dialog_open").back()["event_status"].Text(), "start");
  EXPECT_EQ(Pref("_amountObjectsForFinishEventWeeklyEventsState"), 2);
  player.ExpectNoClippedText();
  player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
  player.Wait(1.5);
  EXPECT_GT(ItemsOnBoard(), 0) << "The items fade in as the window closes.";
  // The start's other windows may still come.
  player.PlayOnward();
  EXPECT_TRUE(player.CanTap("EventButton/EventButton")) << "The button comes with them.";

  // A restart keeps the items found and those still on the board.
  player.Trace(player.UnsolvedWords().front());
  player.Wait(3);
  const int kept = Found() + ItemsOnBoard();
  player.Restart();
  player.PlayOnward();
  player.Wait(1);
  EXPECT_EQ(Found() + ItemsOnBoard(), kept);

  // A hint of the start's tutorials may have opened items already.
  const int coinsBefore = Pref("_hint");
  const size_t extrasBefore = player.Reports("weekly_event_get_extra_coins").size();
  player.SolveLevel();
  player.Wait(3);
  EXPECT_GE(Found(), 3);
  EXPECT_EQ(player.Reports("weekly_event_get_object").size(), static_cast<size_t>(Found()));
  const size_t extras = player.Reports("weekly_event_get_extra_coins").size();
  EXPECT_EQ(extras, static_cast<size_t>(Found() - 2));
  EXPECT_GE(Pref("_hint") - coinsBefore, 3 * static_cast<int>(extras - extrasBefore))
      << "Each item past the goal pays its coins.";

  // What was not taken on the way is taken from the button.
  TakeWhatIsOffered();
  if (!Taken(0) || !Taken(1)) {
    player.Tap("EventButton/EventButton");
    PlayToEventWindow("the start window");
    TakeWhatIsOffered();
  }
  EXPECT_TRUE(Taken(0));
  EXPECT_TRUE(Taken(1));
  EXPECT_THAT(GiftOrders(), ElementsAre(0, 1)) << "Each step pays once.";
  EXPECT_EQ(Pref("_isAnyAvailableGetGiftWeeklyEventsState"), 0);
}

// Past the event's end the finish window holds the back key while a gift waits; a kill in the presentation pays
// nothing twice, a restart keeps what was found, and once all is taken the buttons go.
TEST_F(WeeklyEvents, TheFinishWindowKeepsItsGiftsUntilTakenEvenAcrossAKill) {
  PlayToEventWindow("the start window");
  player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
  player.Wait(1.5);
  player.Quit();
  // Both steps reached and none taken, as after a busy day.
  player.SetPref("_currentObjectsFoundWeeklyEventsState", 2);
  player.SetPref("_isAnyAvailableGetGiftWeeklyEventsState", true);
  player.Restart();
  player.Wait(2);
  EXPECT_EQ(Found(), 2) << "A restart keeps what was found.";
  player.Quit();

  // Sunday, which names no event: the harvest is over.
  player.Restart(24 * 3600);
  PlayToEventWindow("the finish window");
  EXPECT_EQ(player.Text("EventsDialog/Panel/Frame/Paper/Body"), "You found every item! Take all your gifts.");
  EXPECT_EQ(player.Text("EventsDialog/Panel/Frame/Paper/Primary/Face/Label"), "Take");
  player.Back();
  player.Wait(1);
  EXPECT_TRUE(player.HasWindow("EventsDialog")) << "The back key does not throw the gifts away.";

  player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
  player.WaitUntil("the first gift's box", [&] { return Taken(0); });
  player.Wait(0.5);
  player.Kill();
  player.Restart();
  PlayToEventWindow("the finish window again");
  // The window's own report lands a moment after it shows.
  player.Wait(1);
  const size_t openings = player.Reports("weekly_event_dialog_open").size();
  TakeWhatIsOffered();
  EXPECT_TRUE(Taken(1));
  EXPECT_THAT(GiftOrders(), ElementsAre(0, 1)) << "The killed presentation's step is not paid again.";
  player.Wait(3);
  EXPECT_EQ(player.Reports("weekly_event_dialog_open").size(), openings) << "The finish window comes once.";
  EXPECT_FALSE(player.CanTap("EventButton/EventButton")) << "The event is over.";

  player.Restart();
  player.PlayOnward();
  EXPECT_FALSE(player.HasWindow("EventsDialog"));
}

// Each round finds the event's goal reached and both its gifts waiting, takes them and ends the game at a random frame
// of their boxes; the next start offers what is left. Each gift is paid once, whenever the game ended.
TEST_F(WeeklyEvents, GiftsTakenAsTheGameEndsAtAnyFrameArePaidOnce) {
  constexpr int kFirstCoins = 11;
  constexpr int kFinalCoins = 13;
  const Json list = Json::Parse(resources::Read("config/MvGiftList.json").value());
  const auto coins = [](int amount) {
    return Json::Parse(fmt::format(R"([{{"probability": 1, "values": [{{"type": "Coins", "amount": {}}}]}}])", amount));
  };
  player.SetRemoteAsKept("MvGiftList",
                         list.With("placements_gift_list", list["placements_gift_list"]
                                                               .With("event_first_gift", coins(kFirstCoins))
                                                               .With("event_final_gift", coins(kFinalCoins))));
  // No wheel: its coins would come between the event's.
  player.SetRemote("MvDailyBonusSettings", PlainWheel().With("daily_bonus_start_level", 2000));
  player.SetRemote("MvStartSessionOpenLetters", 0);
  PlayToEventWindow("the start window");
  player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
  player.Wait(1.5);
  player.Quit();
  // As the long run of kills asks: a fifth as many rounds as kills, a few in the tests.
  const char* asked = std::getenv("MORVANE_KILLS");
  const char* askedSeed = std::getenv("MORVANE_KILLS_SEED");
  const uint32_t seed = askedSeed ? static_cast<uint32_t>(std::strtoul(askedSeed, nullptr, 10)) : 1228;
  std::mt19937 random(seed);
  const auto takeFromTheButton = [&] {
    TakeWhatIsOffered();
    if (Taken(0) && Taken(1)) return;
    player.Tap("EventButton/EventButton");
    PlayToEventWindow("the event's window");
    TakeWhatIsOffered();
  };
  for (int round = 0; round < (asked ? std::atoi(asked) / 5 : 3); ++round) {
    const int frames = static_cast<int>(random() % 240);
    SCOPED_TRACE(fmt::format("end {} at frame {} after the take, seed {}", round, frames, seed));
    player.SetPref("_currentObjectsFoundWeeklyEventsState", 2);
    player.SetPref("_isAnyAvailableGetGiftWeeklyEventsState", true);
    player.SetPref("_isGetGiftIndexWeeklyEventsState.0", false);
    player.SetPref("_isGetGiftIndexWeeklyEventsState.1", false);
    const int before = Pref("_hint");
    player.PlayOnwardUntil("the gifts' window", [&] {
      if (player.HasWindow("EventsDialog")) return true;
      if (player.State()["playing"].Bool()) player.Tap("EventButton/EventButton");
      return false;
    });
    player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
    player.Do("wait", {{"frames", frames}});
    player.Kill();
    takeFromTheButton();
    EXPECT_TRUE(Taken(0));
    EXPECT_TRUE(Taken(1));
    EXPECT_EQ(Pref("_hint"), before + kFirstCoins + kFinalCoins) << "Each gift paid once.";
    player.Quit();
  }
}

// A running event has the board to itself: the visitor that would come a second into play stays away.
TEST_F(WeeklyEvents, NoVisitorComesWhileAnEventRuns) {
  PlayToEventWindow("the start window");
  player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
  player.Wait(1.5);
  player.Quit();
  player.SetRemote("MvIncreaseSessionMechList", Visitors(1));
  player.Restart();
  player.PlayOnward();
  player.Trace(player.UnsolvedWords().front());
  player.Wait(5);
  EXPECT_THAT(player.Reports("butterfly_mechanic"), IsEmpty());
}

// The game's own event opens its start window with an opening of its own: its basket lands and throws up its
// tomatoes, and the panel grows out of it; only once the panel is at rest does the window answer. An event without
// an opening of its own opens plainly, the panel sliding in at once.
TEST_F(WeeklyEvents, TheStartWindowOpensWithItsEventsOwnOpeningElsePlainly) {
  for (const bool ownOpening : {true, false}) {
    SCOPED_TRACE(ownOpening);
    Player player{{.clock = kSaturday, .offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", kEventsFirstLevel + 1);
    player.SetRemoteAsKept("MvWeeklyEvents", Events(ownOpening ? "tomato_harvest" : "harvest"));
    player.SetRemote("MvIncreaseSessionMechList", Visitors(2000));
    player.PlayOnwardUntil("the start window", [&] { return player.HasWindow("EventsDialog"); });
    player.Wait(0.6f);
    const std::optional<SeenNode> opening = player.Find("EventsDialog/Background/Opening/Rig");
    EXPECT_EQ(opening.has_value(), ownOpening);
    if (opening) {
      EXPECT_EQ(opening->rig, "harvest_opening");
      EXPECT_EQ(opening->clip, "opening");
      EXPECT_FALSE(player.Sees("EventsDialog/Panel/Frame/Paper/Body")) << "The panel comes once the basket has landed.";
      player.Wait(0.7f);
      const std::optional<SeenNode> body = player.Find("EventsDialog/Panel/Frame/Paper/Body");
      ASSERT_TRUE(body.has_value());
      EXPECT_NE(body->width, 500) << "The panel grows out of the basket.";
      EXPECT_FALSE(player.CanTap("EventsDialog/Panel/Frame/Paper/Primary")) << "It takes no touch on its way.";
      player.Wait(0.8f);
    }
    player.WaitUntil("the window answers", [&] { return player.CanTap("EventsDialog/Panel/Frame/Paper/Primary"); });
    EXPECT_EQ(player.Find("EventsDialog/Panel/Frame/Paper/Body")->width, 500);
    player.Wait(0.4f);
    EXPECT_FALSE(player.Sees("EventsDialog/Background/Opening/Rig")) << "It fades once the window is open.";
    player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
    player.WaitUntil("the window has closed", [&] { return !player.HasWindow("EventsDialog"); });
    player.Quit();
  }
}

// A document whose event id would leave the events' folder is refused as a whole: the game's own event runs, and
// nothing is written outside its folder. (An id that would cut the saved board is refused the same way.)
TEST_F(WeeklyEvents, AnEventIdThatIsNoPlainNameIsRefused) {
  player.SetRemoteAsKept("MvWeeklyEvents", Events("../x"));
  PlayToEventWindow("the start window");
  EXPECT_EQ(player.Text("EventsDialog/Panel/Frame/Ribbon/Title"), "Tomato harvest");
  player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
  player.SolveLevel();
  EXPECT_FALSE(std::filesystem::exists(player.DataFolder() / "x"));
  EXPECT_TRUE(std::filesystem::exists(player.DataFolder() / "Events" / "tomato_harvest" / "tomato_cell.png"));
}

// A step that names a collection draws its gift's postcard pieces from it, though the gifts' own draw never picks it:
// the pieces fly into the postcard, and none is paid in coins.
TEST_F(WeeklyEvents, AStepThatNamesACollectionPaysItsPiecesFromIt) {
  const Json gifts = Json::Parse(resources::Read("config/MvGiftList.json").value());
  const Json pieces = Json::Parse(R"([{"probability": 1, "values": [{"type": "Collection", "amount": 2}]}])");
  player.SetRemote("MvGiftList",
                   gifts
                       .With("collection_gift", Json::Parse(R"({"extra_coins_instead_collection": 10, "variants": [
              {"random": false, "probability": 1, "collection_ids": ["elsewhere"]},
              {"random": false, "probability": 0, "collection_ids": ["travel"]}]})"))
                       .With("placements_gift_list", gifts["placements_gift_list"].With("event_first_gift", pieces)));
  player.SetRemoteAsKept("MvWeeklyEvents", Events("harvest", "travel"));
  PlayToEventWindow("the start window");
  player.Tap("EventsDialog/Panel/Frame/Paper/Primary");
  player.Wait(1.5);
  player.Quit();
  player.SetPref("_currentObjectsFoundWeeklyEventsState", 1);
  player.SetPref("_isAnyAvailableGetGiftWeeklyEventsState", true);
  player.Restart();

  PlayToEventWindow("the window with the first gift");
  const int coinsBefore = Pref("_hint");
  player.Tap("EventsDialog/Panel/Frame/Paper/Progress/Boxes/Gift0/Box");
  player.PlayOnwardUntil("the postcard", [&] { return player.Sees("Postcard/Frame/Border"); });
  player.WaitUntil("the pieces to land", [&] { return player.CanTap("Postcard/Close"); });
  const std::vector<Json> won = player.Reports("collection_get_puzzle");
  ASSERT_EQ(won.size(), 2u);
  for (const Json& piece : won) EXPECT_EQ(piece["collection_name"].Text(), "travel");
  EXPECT_EQ(Pref("_hint"), coinsBefore) << "No piece was missing, so none was paid in coins.";
  EXPECT_TRUE(Taken(0));
  player.Tap("Postcard/Close");
  player.WaitUntil("the postcard to go", [&] { return !player.Sees("Postcard/Frame/Border"); });
}

}  // namespace
}  // namespace morvane::test
