#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "support/player.h"

// Each stored value in turn is replaced by rubbish of another type or form: the game must still start and let the
// player finish a level. Damage is meant to be logged as a warning at most, so an error fails the test.
namespace morvane::test {
namespace {

// The tests try a seeded share of the keys; tools/runs/rubbish tries all of them.
bool TriesEveryKey() { return std::getenv("MORVANE_EVERY_KEY") != nullptr; }

TEST(StoredRubbish, AnyValueReplacedByRubbishStillLetsTheGameStartAndPlay) {
  Player player({.offline = true});
  for (int level = 0; level < 3; ++level) player.SolveLevel();
  player.PlayOnward();
  player.Quit();
  std::vector<std::string> keys = player.PrefKeys();
  ASSERT_FALSE(keys.empty());
  std::mt19937 random(31);
  if (!TriesEveryKey()) {
    std::ranges::shuffle(keys, random);
    keys.resize(std::min<size_t>(keys.size(), 8));
  }
  const Json rubbish[] = {"#?x", -987654321, 1e300, "", "{\"open\":[", "2026-13-45T99:99:99"};
  for (const std::string& key : keys) {
    const Json kept = player.Pref(key);
    const Json& bad = rubbish[random() % std::size(rubbish)];
    SCOPED_TRACE(fmt::format("{} = {}", key, bad.Dump()));
    player.SetPref(key, bad);
    player.SolveLevel();
    player.Quit();
    player.SetPref(key, kept);
  }
}

}  // namespace
}  // namespace morvane::test
