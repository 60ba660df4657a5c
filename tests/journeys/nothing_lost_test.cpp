#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/util/date_time.h"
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
