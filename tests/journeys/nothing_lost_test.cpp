#include <gmock/gmock.h>

#include <cstdlib>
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

// The coins that came in after a restart by the reports from `first` on: the wheel's spins, each naming its prize as
// it is paid (coins, a jackpot or a gift holding coins), and the gifts of a weekly event's steps reached before the
// kill and taken after it, each a "weekly_event_get_gift" followed by its gift's report. Any other credit or payment
// after a restart would be a fault.
int CoinsReportedSince(const Player& player, size_t first) {
  const std::vector<Json> reports = player.AllReports();
  int coins = 0;
  for (size_t index = first; index < reports.size(); ++index) {
    const Json& report = reports[index];
    if (report["name"].Text() == "daily_bonus_click_spin") {
      const Json& prize = report["params"];
      coins += prize["prize_coins"].Int() + prize["prize_jackpot"].Int() + prize["gift_coins"].Int();
    } else if (report["name"].Text() == "weekly_event_get_gift") {
      const std::string event(report["params"]["event_id"].Text());
      for (size_t gift = index + 1; gift < reports.size(); ++gift) {
        if (reports[gift]["name"].Text() != "get_gift" || reports[gift]["params"]["place"].Text() != event) continue;
        coins += reports[gift]["params"]["gift_get_coins"].Int();
        break;
      }
    }
  }
  return coins;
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
    player.Kill();
    const size_t firstReport = player.AllReports().size();

    player.WaitUntil("the game is up again", [&] { return player.Screen() != "Loading"; });
    EXPECT_EQ(player.Pref("_hint").Int(kStartingCoins), coins) << "The coins come back as they were.";
    player.PlayOnward();
    if (isFinished) {
      EXPECT_EQ(player.LevelNumber(), level + 1) << "A finished level stays finished.";
    } else if (unsolved.empty()) {
      // Solved, but killed before the level was finished: the board comes back with its last word to find again.
      EXPECT_EQ(player.LevelNumber(), level);
      EXPECT_EQ(player.UnsolvedWords().size(), 1u);
    } else {
      EXPECT_EQ(player.LevelNumber(), level);
      EXPECT_EQ(player.UnsolvedWords(), unsolved) << "The board comes back as it was.";
    }
    // Going on, the bot may have spun the wheel or taken a weekly event's gift, whose coins are the only ones that may
    // come or go.
    const int now = player.Pref("_hint").Int(kStartingCoins);
    WaitForTheReports(player);
    EXPECT_EQ(now, coins + CoinsReportedSince(player, firstReport));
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
