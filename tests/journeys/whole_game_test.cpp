#include <gmock/gmock.h>

#include <cstdlib>

#include "support/player.h"

// The bot plays on from the very first launch as a player would, tapping whatever carries it onward. The tests send it
// a short way; tools/runs/whole-game sends it through every level.
namespace morvane::test {
namespace {

// The levels to reach, unless the long run asks for more.
int LevelsToPlay(int shortRun) {
  const char* asked = std::getenv("MORVANE_BOT_LEVELS");
  return asked ? std::atoi(asked) : shortRun;
}

struct WholeGame : testing::TestWithParam<const char*> {};

TEST_P(WholeGame, ABotPlaysOnFromTheFirstLaunchWithoutAnErrorOrADeadEnd) {
  const std::string locale = GetParam();
  Player player({.locale = locale, .offline = true});
  const int levels = LevelsToPlay(locale == "en" ? 12 : 4);
  for (int level = player.LevelNumber(); level < levels;) {
    player.SolveLevel();
    player.PlayOnward();
    ASSERT_GT(player.LevelNumber(), level) << "The game did not move on from level " << level << ".";
    level = player.LevelNumber();
  }
  EXPECT_THAT(player.Reports("handled_error_info"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WholeGame, testing::Values("en", "de", "fr", "es", "pt", "ru", "it"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace morvane::test
