#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "engine/io/resources.h"
#include "engine/util/date_time.h"
#include "engine/util/strings.h"
#include "support/player.h"
#include "support/profiles.h"
#include "support/wheel_document.h"

// The game is killed at seeded random moments of play, in the middle of a word too. Every driver command ends with a
// whole frame, which is stored, so the next start must show exactly what was seen before the kill.
namespace morvane::test {
namespace {

// What a new player's balance reads before the game first stores it.
constexpr int kStartingCoins = 100;

// The moments come from this seed, unless tools/runs/kills asks for another.
uint32_t Seed() {
  const char* asked = std::getenv("MORVANE_KILLS_SEED");
  return asked ? std::strtoul(asked, nullptr, 10) : 1228;
}

// The tests kill a few times; tools/runs/kills asks for more.
int Kills() {
  const char* asked = std::getenv("MORVANE_KILLS");
  return asked ? std::atoi(asked) : 10;
}

// The runs that each take a level, a visitor or a window to set up end the game a fifth as often as asked, and a few
// times in the tests.
int RoundsOfSetUp() { return std::getenv("MORVANE_KILLS") ? Kills() / 5 : 3; }

// The coins that came in after a restart by the reports from `first` on, each from a prize or a gift that the next run
// opened afresh: the wheel's spins, each naming its prize as it is paid (coins or a jackpot), a gift that a spin won,
// the gifts of a weekly event's steps reached before the kill and taken after it, the welcome gift of a player back
// after a while, and the star of a cell that the day's free letters opened in the next run. A gift's coins are those
// its presentation shows, the first "get_gift" of its place after the report that opened it, since a gift's items that
// the player cannot use yet are paid as coins. Any other credit or payment after a restart would be a fault.
int CoinsReportedSince(const Player& player, size_t first) {
  const std::vector<Json> reports = player.AllReports();
  const auto giftCoins = [&](size_t opened, std::string_view place) {
    for (size_t gift = opened + 1; gift < reports.size(); ++gift) {
      if (reports[gift]["name"].Text() == "get_gift" && reports[gift]["params"]["place"].Text() == place) {
        return reports[gift]["params"]["gift_get_coins"].Int();
      }
    }
    return 0;
  };
  int coins = 0;
  for (size_t index = first; index < reports.size(); ++index) {
    const Json& report = reports[index];
    const Json& params = report["params"];
    if (report["name"].Text() == "daily_bonus_click_spin") {
      coins += params["prize_coins"].Int() + params["prize_jackpot"].Int();
      if (params.Has("prize_gift")) coins += giftCoins(index, "wheel_of_fortune");
    } else if (report["name"].Text() == "weekly_event_get_gift") {
      coins += giftCoins(index, params["event_id"].Text());
    } else if (report["name"].Text() == "welcome_gift_dialog_show") {
      coins += giftCoins(index, "start_gift");
    } else if (report["name"].Text() == "earn_virtual_currency" && params["item_name"].Text() == "mechanics") {
      coins += params["value"].Int();
    }
  }
  return coins;
}

// The names of the reports from `first` on, to show what came in when the coins do not add up.
std::string ReportsSince(const Player& player, size_t first) {
  const std::vector<Json> reports = player.AllReports();
  std::string names;
  for (size_t index = first; index < reports.size(); ++index) {
    names += fmt::format("{} {}\n", reports[index]["name"].Text(), reports[index]["params"].Dump());
  }
  return names;
}

// The game logs its reports a few at a time, a frame apart: waits, while the level waits for a finger, until the log
// stops growing.
void WaitForTheReports(Player& player) {
  size_t logged = 0;
  for (int round = 0; round < 20 && logged != player.AllReports().size(); ++round) {
    logged = player.AllReports().size();
    player.Do("wait", {{"frames", 30}});
  }
}

void KillAtRandomMoments(Player& player, uint32_t seed, int kills) {
  std::mt19937 random(seed);
  player.PlayOnward();
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {} of seed {}", kill, seed));
    for (int words = random() % 4; words > 0; --words) {
      player.PlayOnward();
      player.Trace(player.UnsolvedWords().front());
      player.Do("wait", {{"frames", static_cast<int>(random() % 90)}});
    }
    const std::string next = player.UnsolvedWords().empty() ? "" : player.UnsolvedWords().front();
    if (!next.empty() && random() % 2) {
      // Killed with a finger on the pizza.
      const Json letter = player.State()["letters"][0];
      player.Do("down", {{"x", letter["x"]}, {"y", letter["y"]}});
    }
    const int level = player.LevelNumber();
    const std::vector<std::string> unsolved = player.UnsolvedWords();
    const int coins = player.Pref("_hint").Int(kStartingCoins);
    const bool isFinished = player.Pref("_currentLevelEn").Int() > level;
    const std::string killedOn = fmt::format("{} under {}", player.Screen(), fmt::join(player.Windows(), ", "));
    player.Kill();
    // The reports of the next run alone, so that their count holds even when a long run's log is rotated aside.
    for (const char* log : {"events.jsonl", "events.1.jsonl"}) {
      std::filesystem::remove(player.ServicesFolder() / "analytics" / log);
    }
    const size_t firstReport = 0;

    player.WaitUntil("the game is up again", [&] { return player.Screen() != "Loading"; });
    EXPECT_EQ(player.Pref("_hint").Int(kStartingCoins), coins) << "The coins come back as they were.";
    const std::string cameBackOn = fmt::format("{} under {}", player.Screen(), fmt::join(player.Windows(), ", "));
    player.PlayOnward();
    WaitForTheReports(player);
    // The day's free letters, or a train, may open letters of the board by themselves as the level starts again.
    const std::vector<Json> reports = player.AllReports();
    const bool openedByItself = std::ranges::any_of(reports, [](const Json& report) {
      return report["name"].Text() == "start_session_open_letters" ||
             report["name"].Text() == "trains_mechanic_activate";
    });
    if (isFinished) {
      EXPECT_EQ(player.LevelNumber(), level + 1) << "A finished level stays finished.";
    } else if (unsolved.empty()) {
      // Solved, but killed before the level was finished: the board comes back with its last word to find again.
      EXPECT_EQ(player.LevelNumber(), level);
      EXPECT_EQ(player.UnsolvedWords().size(), 1u);
    } else if (openedByItself) {
      EXPECT_EQ(player.LevelNumber(), level);
      EXPECT_THAT(player.UnsolvedWords(), testing::IsSubsetOf(unsolved))
          << "The board comes back as it was, less what the letters that opened by themselves found.";
    } else {
      EXPECT_EQ(player.LevelNumber(), level);
      EXPECT_EQ(player.UnsolvedWords(), unsolved) << "The board comes back as it was.";
    }
    // Going on, the bot may have spun the wheel or taken a weekly event's gift, whose coins are the only ones that may
    // come or go.
    const int now = player.Pref("_hint").Int(kStartingCoins);
    EXPECT_EQ(now, coins + CoinsReportedSince(player, firstReport))
        << "Killed on " << killedOn << ", back on " << cameBackOn << ". Reported since the restart:\n"
        << ReportsSince(player, firstReport);
  }
}

// Each round takes the day's free spin and ends the game at a random frame of it, the first by a plain quit; the next
// start is a day later, so that a new free spin waits.
TEST(NothingIsLost, AWheelSpinEndedAtAnyFrameKeepsItsPrize) {
  constexpr std::string_view kSpin = "WheelFortuneDialog/Panel/Column/SpinArea/Spin";
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player;
  player.SetRemote("MvDailyBonusSettings", PlainWheel());
  player.SolveLevel();
  for (int kill = 0; kill < std::max(3, Kills() / 2); ++kill) {
    const int frames = static_cast<int>(random() % 700);
    SCOPED_TRACE(fmt::format("end {} at frame {} of the spin, seed {}", kill, frames, seed));
    player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
    player.WaitUntil("the spin button answers", [&] { return player.CanTap(kSpin); });
    const int coins = player.Pref("_hint").Int(kStartingCoins);
    player.Tap(kSpin);
    player.Do("wait", {{"frames", frames}});
    const std::string now = player.State()["clock"].Text();
    if (kill == 0) {
      player.Quit();
    } else {
      player.Kill();
    }
    player.launch.clock = DateTime::Parse(now).value().AddSeconds(86400).ToString();
    EXPECT_THAT(player.Pref("_hint").Int(kStartingCoins) - coins, testing::AnyOf(7, 9))
        << "Paid once, whenever the game ended.";
  }
}

// Each round buys a pile of coins in the store and ends the game at a random frame after the tap, the first by a plain
// quit. The box is paid for, so it is credited at once and once only, however soon the game ends and whatever the next
// run shows.
TEST(NothingIsLost, APurchaseEndedAtAnyFrameIsCreditedOnce) {
  constexpr std::string_view kPile = "shop_coins_pile/View/Buy/Price";
  constexpr int kPileCoins = 600;
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player;
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SolveLevel();
  for (int kill = 0; kill < std::max(3, Kills() / 10); ++kill) {
    const int frames = static_cast<int>(random() % 150);
    SCOPED_TRACE(fmt::format("end {} at frame {} of the purchase, seed {}", kill, frames, seed));
    player.PlayOnward();
    player.Tap("TopBar/Coins");
    player.WaitUntil("the pile in the store", [&] { return player.CanTap(kPile); });
    const int coins = player.Pref("_hint").Int(kStartingCoins);
    player.Tap(kPile);
    player.Do("wait", {{"frames", frames}});
    if (kill == 0) {
      player.Quit();
    } else {
      player.Kill();
    }
    EXPECT_EQ(player.Pref("_hint").Int(kStartingCoins), coins + kPileCoins) << "Stored as the box was bought.";
    for (const char* log : {"events.jsonl", "events.1.jsonl"}) {
      std::filesystem::remove(player.ServicesFolder() / "analytics" / log);
    }
    player.PlayOnward();
    WaitForTheReports(player);
    EXPECT_EQ(player.Pref("_hint").Int(kStartingCoins), coins + kPileCoins + CoinsReportedSince(player, 0))
        << "Not credited again. Reported since the restart:\n"
        << ReportsSince(player, 0);
  }
}

// A cell of a board as the game stored it.
struct StoredCell {
  int x = 0;
  int y = 0;
  bool open = false;
  int mechanic = -1;
  std::string value;
  std::string letter;
};

constexpr int kCoinCell = 16;
constexpr int kDecorationCell = 23;

// The boards stored for every level in progress.
std::vector<StoredCell> StoredBoards(const Player& player) {
  std::vector<StoredCell> cells;
  for (const std::string& key : player.PrefKeys()) {
    if (key.find("_levelState") == std::string::npos) continue;
    for (const std::string& text : strings::Split(player.Pref(key).Text(), ';')) {
      const std::vector<std::string> fields = strings::Split(text, ':');
      if (fields.size() != 5) continue;
      const std::vector<std::string> at = strings::Split(fields[0], '-');
      cells.push_back({.x = std::stoi(at[0]),
                       .y = std::stoi(at[1]),
                       .open = fields[1] == "True",
                       .mechanic = std::stoi(fields[2]),
                       .value = fields[3],
                       .letter = fields[4]});
    }
  }
  return cells;
}

// Forgets every stored board, so that the next level starts afresh.
void ForgetBoards(Player& player) {
  for (const std::string& key : player.PrefKeys()) {
    if (key.find("_levelState") != std::string::npos) player.SetPref(key, Json());
  }
}

size_t CountCells(const std::vector<StoredCell>& cells, const std::function<bool(const StoredCell&)>& which) {
  return std::ranges::count_if(cells, which);
}

// The pieces of South Africa's postcards that are open.
constexpr std::string_view kSouthAfricaPieces = "travel_south_africa_";
int OpenedPieces(const Player& player) {
  int opened = 0;
  for (const std::string& key : player.PrefKeys()) {
    if (key.starts_with(kSouthAfricaPieces)) opened += player.Pref(key).Int();
  }
  return opened;
}

// The last level of Kimberley, whose town gift is the first to hold pieces.
constexpr int kLastLevelOfKimberley = 22;
constexpr int kTownGiftCoins = 30;
constexpr int kTownGiftPieces = 2;

// The game's own gift list, with one town gift only: two pieces and some coins. A new rank, which the town's last
// level may reach, gives no coins.
Json OneTownGift() {
  const Json list = Json::Parse(resources::Read("config/MvGiftList.json").value());
  const Json gift = Json::Parse(fmt::format(
      R"([{{"probability": 1, "values": [{{"type": "Collection", "amount": {}}}, {{"type": "Coins", "amount": {}}}]}}])",
      kTownGiftPieces, kTownGiftCoins));
  const Json rank = Json::Parse(R"([{"probability": 1, "values": [{"type": "Hint", "amount": 1}]}])");
  return list.With("placements_gift_list",
                   list["placements_gift_list"].With("city_final_dialog", gift).With("new_skill_status", rank));
}

// Each round wins Kimberley's last level and ends the game at a random frame between its last word and the gift's
// pieces in the postcard: the gift is the player's once, pieces and coins, whenever the game ended, and whatever the
// next run shows first.
TEST(NothingIsLost, ATownGiftEndedAtAnyFrameIsPaidOnceWithItsPieces) {
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SetRemoteAsKept("MvGiftList", OneTownGift());
  for (int kill = 0; kill < RoundsOfSetUp(); ++kill) {
    const int frames = static_cast<int>(random() % 600);
    SCOPED_TRACE(fmt::format("end {} at frame {} after the town's last word, seed {}", kill, frames, seed));
    player.SetPref("_currentLevelEn", kLastLevelOfKimberley);
    for (const std::string& key : player.PrefKeys()) {
      if (key.starts_with(kSouthAfricaPieces)) player.SetPref(key, Json());
    }
    player.PlayOnward();
    ASSERT_EQ(player.LevelNumber(), kLastLevelOfKimberley);
    const int coins = player.Pref("_hint").Int(kStartingCoins);
    player.SolveLevel();
    player.Do("wait", {{"frames", frames}});
    const std::string killedOn = fmt::format("{} under {}", player.Screen(), fmt::join(player.Windows(), ", "));
    player.Kill();
    for (const char* log : {"events.jsonl", "events.1.jsonl"}) {
      std::filesystem::remove(player.ServicesFolder() / "analytics" / log);
    }

    player.PlayOnward();
    if (player.LevelNumber() == kLastLevelOfKimberley) player.SolveLevel();
    player.PlayOnwardUntil("the next town's level", [&] {
      return player.LevelNumber() == kLastLevelOfKimberley + 1 && player.State()["playing"].Bool();
    });
    WaitForTheReports(player);
    EXPECT_EQ(OpenedPieces(player), kTownGiftPieces) << "Killed on " << killedOn;
    // Going on, the bot may have spun the wheel, whose coins are the only others that may come.
    EXPECT_EQ(player.Pref("_hint").Int(kStartingCoins), coins + kTownGiftCoins + CoinsReportedSince(player, 0))
        << "Killed on " << killedOn << ". Reported since the restart:\n"
        << ReportsSince(player, 0);
    player.Quit();
  }
}

// Each round catches the golden butterfly, opens its chest and ends the game at a random frame while the coins drop:
// every coin that the chest shows is on the board after the restart.
TEST(NothingIsLost, AGoldenButterflysChestEndedAtAnyFrameLeavesAllItsCoins) {
  constexpr int kChestCoins = 3;
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SetRemote("MvIncreaseSessionMechList",
                   Json::Parse(fmt::format(R"({{"mechanic_include_lvl": 1, "mechanic_appear_time_sec": "1",
      "session_increase_time_sec": "5",
      "first_session_params": {{"first_session_activate_time_sec": 1, "first_session_mechanic_duration_time_sec": 5}},
      "mechanics_list": [{{"name": "golden_butterfly", "probability": 1, "reward_coins_amount": {}}}]}})",
                                           kChestCoins)));
  const auto isGolden = [](const StoredCell& cell) { return cell.value == "GoldenButterflyCoins"; };
  for (int kill = 0; kill < RoundsOfSetUp(); ++kill) {
    const int frames = static_cast<int>(random() % 90);
    SCOPED_TRACE(fmt::format("end {} at frame {} of the chest, seed {}", kill, frames, seed));
    player.SetPref("_currentLevelEn", 20);
    ForgetBoards(player);
    const auto reported = [&](std::string_view key) {
      return std::ranges::count_if(player.Reports("golden_butterfly_mechanic"),
                                   [key](const Json& report) { return report.Has(key); });
    };
    const auto shown = reported("show");
    const auto ready = reported("ready_for_use");
    player.PlayOnward();
    player.WaitUntil("the butterfly on the board", [&] { return reported("show") > shown; });
    for (const std::string& word : player.UnsolvedWords()) {
      if (player.Sees("VisitorButton/Timer/Time")) break;
      player.Trace(word);
      player.Wait(1.5f);
    }
    player.PlayOnwardUntil("the butterfly on its button", [&] { return player.Sees("VisitorButton/Timer/Time"); });
    player.Wait(58);
    player.PlayOnwardUntil("the chest ready", [&] { return reported("ready_for_use") > ready; });
    const std::vector<StoredCell> before = StoredBoards(player);
    const size_t free = CountCells(before, [](const StoredCell& cell) { return !cell.open && cell.mechanic < 0; });
    const size_t coins = CountCells(before, isGolden);
    player.Tap("VisitorButton/Button");
    player.Do("wait", {{"frames", frames}});
    player.Kill();

    player.PlayOnward();
    EXPECT_EQ(CountCells(StoredBoards(player), isGolden), coins + std::min<size_t>(free, kChestCoins));
    player.Quit();
  }
}

// The words of a stored crossword or list: each run of two or more cells along a row or a column, in order.
std::vector<std::vector<StoredCell>> StoredWords(const std::vector<StoredCell>& cells) {
  std::map<std::pair<int, int>, StoredCell> at;
  for (const StoredCell& cell : cells) at[{cell.x, cell.y}] = cell;
  std::vector<std::vector<StoredCell>> words;
  for (const auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
    for (const auto& [place, cell] : at) {
      if (at.contains({place.first - dx, place.second - dy})) continue;
      std::vector<StoredCell> word;
      for (auto next = place; at.contains(next); next = {next.first + dx, next.second + dy}) word.push_back(at[next]);
      if (word.size() >= 2) words.push_back(word);
    }
  }
  return words;
}

// Each round runs one train along a fresh board and ends the game at a random frame of its run: once the train has
// opened its letter, the coins that it drops along its word are all there after the restart.
TEST(NothingIsLost, ATrainRunEndedAtAnyFrameLeavesItsLetterWithAllItsCoins) {
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.SetPref("ldb_train_tutorial", 0);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SetRemoteAsKept("MvTrainSettingsData",
                         Json::Parse(R"({"free_trains_lvl": 46, "max_trains_per_lvl": 1, "coins_per_word": 20})"));
  for (int kill = 0; kill < RoundsOfSetUp(); ++kill) {
    const int frames = static_cast<int>(random() % 300);
    SCOPED_TRACE(fmt::format("end {} at frame {} of the level's start, seed {}", kill, frames, seed));
    player.SetPref("_currentLevelEn", 45);
    player.SetPref("available_trains", 3);
    ForgetBoards(player);
    player.PlayOnwardUntil("the level of the trains",
                           [&] { return player.Screen() == "Game" && player.LevelNumber() == 45; });
    player.Do("wait", {{"frames", frames}});
    player.Kill();

    player.PlayOnward();
    player.Wait(2);
    const std::vector<StoredCell> board = StoredBoards(player);
    const size_t open = CountCells(board, [](const StoredCell& cell) { return cell.open; });
    EXPECT_EQ(player.Pref("available_trains").Int(), 3 - static_cast<int>(open)) << "The letter paid for its train.";
    if (open != 1) continue;
    // The train's word begins with the letter that it opened; the rest of it holds the train's coins.
    const size_t coins = CountCells(board, [](const StoredCell& cell) { return cell.mechanic == kCoinCell; });
    const auto words = StoredWords(board);
    EXPECT_TRUE(std::ranges::any_of(words,
                                    [&](const std::vector<StoredCell>& word) {
                                      return word.front().open && coins == word.size() - 1 &&
                                             std::all_of(word.begin() + 1, word.end(), [](const StoredCell& cell) {
                                               return cell.mechanic == kCoinCell;
                                             });
                                    }))
        << coins << " coins";
    player.Quit();
  }
}

// The game's own country document, with decorations from the first level on and one on every word.
Json DecorationsOnEveryWord() {
  std::string document = resources::Read("config/MvCountryDecoration.json").value();
  const auto replace = [&document](std::string_view from, std::string_view to) {
    for (size_t at = document.find(from); at != std::string::npos; at = document.find(from, at + to.size())) {
      document.replace(at, from.size(), to);
    }
  };
  replace(R"("decoration_elements_start_lvl": 56)", R"("decoration_elements_start_lvl": 1)");
  replace(R"("decoration_word_interval": 3)", R"("decoration_word_interval": 1)");
  return Json::Parse(document);
}

// Each round finds a word of an Italian crossword, where most words carry a decoration and some two, and ends the
// game at a random frame soon after: each decoration is on the board or in the frame after the restart.
TEST(NothingIsLost, ADecorationOnAWordJustFoundIsCollectedWhenTheGameEndsAtAnyFrame) {
  constexpr std::string_view kCollected = "ldb_decoration_element_index_activate";
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelEn", 3);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SetRemoteAsKept("MvCountryDecoration", DecorationsOnEveryWord());
  // The first run fetches Italy's decorations; the levels after carry them.
  player.PlayOnward();
  player.WaitUntil("Italy's decorations", [&] {
    return std::filesystem::exists(player.DataFolder() / "ElementsTablecloth" / "italy_rosette.png");
  });
  player.Quit();
  const auto isDecoration = [](const StoredCell& cell) { return cell.mechanic == kDecorationCell && !cell.open; };
  for (int kill = 0; kill < RoundsOfSetUp(); ++kill) {
    const int frames = static_cast<int>(random() % 60);
    SCOPED_TRACE(fmt::format("end {} at frame {} after the word, seed {}", kill, frames, seed));
    // A fresh board of a crossword each time.
    player.SetPref("_currentLevelEn", 3 + kill % 7);
    ForgetBoards(player);
    player.SetPref(kCollected, 0);
    player.PlayOnward();
    WaitForTheReports(player);
    const size_t before = CountCells(StoredBoards(player), isDecoration) + player.Pref(kCollected).Int();
    // A word that carries two decorations if there is one, else any.
    const std::vector<std::string> words = player.UnsolvedWords();
    std::string word = words[random() % words.size()];
    for (const std::vector<StoredCell>& cells : StoredWords(StoredBoards(player))) {
      std::string spelling;
      for (const StoredCell& cell : cells) spelling += cell.letter;
      if (CountCells(cells, isDecoration) >= 2 && std::ranges::count(words, spelling) > 0) word = spelling;
    }
    player.Trace(word);
    player.Do("wait", {{"frames", frames}});
    player.Kill();
    // Those still to find stay on the board; the restart collects the others.
    const size_t onBoard = CountCells(StoredBoards(player), isDecoration);
    player.PlayOnward();
    WaitForTheReports(player);
    EXPECT_EQ(onBoard + player.Pref(kCollected).Int(), before);
    player.Quit();
  }
}

// Each round takes the postcards' daily reward in the book and ends the game at a random frame after the tap; the next
// round is a day later. The reward is paid once, whenever the game ended, and is not offered again that day.
TEST(NothingIsLost, ThePostcardsDailyRewardEndedAtAnyFrameIsPaidOnce) {
  constexpr int kRewardCoins = 3;
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player{{.offline = true}};
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelEn", kLastLevelOfKimberley + 1);
  player.SetRemote("MvStartSessionOpenLetters", 0);
  // Three finished pictures, as a player who has played a while.
  const Json document = Json::Parse(resources::Read("config/MvCollections.json").value());
  for (const Json& package : document["collections_list"][0]["collection_elements"]) {
    if (package["package_id"].Text() != "south_africa") continue;
    const std::vector<std::string> pictures = package["package_elements"].Texts();
    for (size_t picture = 0; picture < 3; ++picture) {
      for (int piece = 0; piece < 4; ++piece) {
        player.SetPref(fmt::format("{}{}_{}", kSouthAfricaPieces, pictures[picture], piece), 1);
      }
    }
  }
  player.SetPref("ldb_collection_pictures_amount", 3);
  for (const char* tutorial :
       {"PostcardsButtonKitchen", "PostcardsDialog", "PostcardsDialogEverydayReward", "PostcardsAvailableInKitchen"}) {
    player.SetPref(fmt::format("_tutorialDialog:{}", tutorial), false);
  }
  const auto openTheBook = [&] {
    player.PlayOnward();
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
    player.PlayOnwardUntil("the postcards' button", [&] { return player.CanTap("PostcardsButton"); });
    player.Tap("PostcardsButton");
    player.WaitUntil("the book to open", [&] { return player.CanTap("PostcardsDialog/Panel/Close"); });
  };
  for (int kill = 0; kill < RoundsOfSetUp(); ++kill) {
    const int frames = static_cast<int>(random() % 90);
    SCOPED_TRACE(fmt::format("end {} at frame {} after the take, seed {}", kill, frames, seed));
    openTheBook();
    player.WaitUntil("the day's reward", [&] { return player.CanTap("Reward/Buttons/Primary"); });
    const int coins = player.Pref("_hint").Int(kStartingCoins);
    player.Tap("Reward/Buttons/Primary");
    player.Do("wait", {{"frames", frames}});
    const std::string now = player.State()["clock"].Text();
    player.Kill();
    EXPECT_EQ(player.Pref("_hint").Int(kStartingCoins), coins + kRewardCoins) << "Paid as it was taken.";

    // The same day again.
    openTheBook();
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("Reward/Buttons/Primary")) << "Taken for the day.";
    player.Quit();
    player.launch.clock = DateTime::Parse(now).value().AddSeconds(86400).ToString();
  }
}

// Offline under the default values, unless MORVANE_PROFILE names a publisher's profile.
TEST(NothingIsLost, AKillAtAnyMomentKeepsTheLevelItsBoardAndTheCoinsOfTheLastFrame) {
  Player player;
  UseProfile(player, AskedProfile("offline"));
  KillAtRandomMoments(player, Seed(), Kills());
}

// A few kills under each publisher's profile.
struct KillsUnderProfile : testing::TestWithParam<Profile> {};

TEST_P(KillsUnderProfile, AKillAtAnyMomentKeepsTheLevelItsBoardAndTheCoinsOfTheLastFrame) {
  Player player;
  UseProfile(player, GetParam());
  KillAtRandomMoments(player, Seed(), 4);
}

INSTANTIATE_TEST_SUITE_P(EachProfile, KillsUnderProfile, testing::ValuesIn(ProfilesForShortRandomRuns()),
                         [](const testing::TestParamInfo<Profile>& info) { return info.param.name; });

}  // namespace
}  // namespace morvane::test
