#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "support/player.h"

// The game is killed at seeded random moments of play, in the middle of a word too. Every driver command ends with a
// whole frame, which is stored, so the next start must show exactly what was seen before the kill.
namespace morvane::test {
namespace {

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

TEST(NothingIsLost, AKillAtAnyMomentKeepsTheLevelItsBoardAndTheCoinsOfTheLastFrame) {
  const uint32_t seed = Seed();
  std::mt19937 random(seed);
  Player player({.offline = true});
  player.PlayOnward();
  for (int kill = 0; kill < Kills(); ++kill) {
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
    const Json coins = player.Pref("_hint");
    const bool isFinished = player.Pref("_currentLevelEn").Int() > level;
    player.Kill();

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
    EXPECT_EQ(player.Pref("_hint"), coins);
  }
}

}  // namespace
}  // namespace morvane::test
