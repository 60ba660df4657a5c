#include <gmock/gmock.h>

#include <cstdlib>
#include <random>
#include <set>

#include "support/harvest_event.h"
#include "support/player.h"

// Each stored value in turn is replaced by rubbish of another type or form: the game must still start and let the
// player finish a level. Damage is meant to be logged as a warning at most, so an error fails the test.
namespace morvane::test {
namespace {

// The tests try a seeded share of the keys; tools/runs/rubbish tries all of them.
bool TriesEveryKey() { return std::getenv("MORVANE_EVERY_KEY") != nullptr; }

const Json kRubbish[] = {"#?x", -987654321, 2147483647, 1e300, "", "{\"open\":[", "2026-13-45T99:99:99"};

// Dates kept as text, which a damaged text once stopped the game on: each gets a text that is no date, every time.
constexpr std::string_view kOnceBroken[] = {"_key_delay_every_day_reward", "_key_daily_level_suggest_dialog_cooldown",
                                            "_key_start_session_open_letters_Activate"};

// Replaces each key in turn (a seeded few of them, and those that once broke), and plays a level on each.
void TryRubbish(Player& player, std::vector<std::string> keys, size_t few, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::string> tried(std::begin(kOnceBroken), std::end(kOnceBroken));
  std::erase_if(keys, [&](const std::string& key) { return std::ranges::find(tried, key) != tried.end(); });
  if (!TriesEveryKey()) {
    std::ranges::shuffle(keys, random);
    keys.resize(std::min(keys.size(), few));
  }
  tried.insert(tried.end(), keys.begin(), keys.end());
  for (const std::string& key : tried) {
    const Json kept = player.Pref(key);
    const bool onceBroken = std::ranges::find(kOnceBroken, key) != std::end(kOnceBroken);
    const Json& bad = onceBroken ? kRubbish[0] : kRubbish[random() % std::size(kRubbish)];
    SCOPED_TRACE(fmt::format("{} = {}", key, bad.Dump()));
    player.SetPref(key, bad);
    player.SolveLevel();
    player.PlayOnward();
    player.Quit();
    player.SetPref(key, kept);
  }
}

TEST(StoredRubbish, AnyValueReplacedByRubbishStillLetsTheGameStartAndPlay) {
  Player player({.offline = true});
  for (int level = 0; level < 3; ++level) player.SolveLevel();
  player.PlayOnward();
  player.Quit();
  const std::vector<std::string> keys = player.PrefKeys();
  ASSERT_FALSE(keys.empty());
  TryRubbish(player, keys, 8, 31);
}

// A player on the Saturday of a running weekly event, with pieces of a postcard, trains and a visitor's count stored.
void OnTheNewStores(Player& player) {
  SetUpTheHarvest(player, 2, 2);
  player.SetPref("_key_delay_every_day_reward", 639000000000000000);
  player.SetPref("_retentionMechanicFailRepeatNumber", 1);
  player.SetPref("_isShowedFirstTimeVisitor", true);
  PlayUntilTheHarvestRuns(player);
  player.SolveLevel();
  player.PlayOnward();
  player.Quit();
}

// The stores that came with the weekly events, the postcards' book, the visitors and the trains: each key they may
// hold, whether or not the stretch wrote it, and whatever else the stretch stored under their names.
TEST(StoredRubbish, RubbishInTheEventsThePostcardsTheVisitorsAndTheTrainsStillLetsTheGameStartAndPlay) {
  Player player({.clock = "2026-03-07T12:00:00", .offline = true});
  OnTheNewStores(player);
  ASSERT_FALSE(player.Pref("_weeklyEventsListItemKeyWeeklyEventsState").Text().empty()) << "No event ran.";
  ASSERT_GT(player.Pref("_currentObjectsFoundWeeklyEventsState").Int(), 0) << "No item was found.";
  std::set<std::string> keys = {"_weeklyEventsListItemKeyWeeklyEventsState",
                                "_finishDateTimeKeyWeeklyEventsState",
                                "_isShowStartEventDialogKeyWeeklyEventsState",
                                "_isShowFinishEventDialogKeyWeeklyEventsState",
                                "_amountObjectsForFinishEventWeeklyEventsState",
                                "_positionForGenerateItemObjectWeeklyEventsState",
                                "_indexSpriteGameObjectsWeeklyEventsState",
                                "_currentObjectsFoundWeeklyEventsState",
                                "_isGetGiftIndexWeeklyEventsState.0",
                                "_isGetGiftIndexWeeklyEventsState.1",
                                "_tutorialAvailableGiftWeeklyEventsState.harvest",
                                "_isTutorialActivateWeeklyEventsState",
                                "_isAnyAvailableGetGiftWeeklyEventsState",
                                "_isShowDialogFoundAllObjectsWeeklyEventsState",
                                "travel_south_africa_kruger_elephants_0",
                                "ldb_collection_pictures_amount",
                                "_key_delay_every_day_reward",
                                "key_last_puzzle_opened_package_travel",
                                "post_card_collection_travel_package_south_africa_index",
                                "available_trains",
                                "available_trains_timer_finish",
                                "_retentionMechanicFailRepeatNumber",
                                "_isShowedFirstTimeVisitor"};
  const std::string_view stores[] = {"WeeklyEventsState", "travel_",    "post_card_collection_",
                                     "key_last_puzzle_",  "collection", "train",
                                     "etention",          "Visitor"};
  for (const std::string& key : player.PrefKeys()) {
    if (std::ranges::any_of(stores, [&](std::string_view store) { return key.find(store) != key.npos; })) {
      keys.insert(key);
    }
  }
  TryRubbish(player, {keys.begin(), keys.end()}, 6, 37);
}

}  // namespace
}  // namespace morvane::test
