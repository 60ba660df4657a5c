#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "support/player.h"
#include "support/profiles.h"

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

// The reports' log keeps its last two files of some megabytes, a few hundred levels of play, so a long run looks for
// errors this often rather than only at its end.
constexpr int kLevelsBetweenErrorChecks = 50;

// Level after level, until that many are won.
void PlayOnTo(Player& player, int levels) {
  for (int level = player.LevelNumber(); level < levels;) {
    player.SolveLevel();
    player.PlayOnward();
    ASSERT_GT(player.LevelNumber(), level) << "The game did not move on from level " << level << ".";
    level = player.LevelNumber();
    if (level % kLevelsBetweenErrorChecks == 0) {
      ASSERT_THAT(player.Reports("handled_error_info"), testing::IsEmpty()) << "by level " << level;
    }
  }
  EXPECT_THAT(player.Reports("handled_error_info"), testing::IsEmpty());
}

TEST_P(WholeGame, ABotPlaysOnFromTheFirstLaunchWithoutAnErrorOrADeadEnd) {
  const std::string locale = GetParam();
  Player player({.locale = locale, .offline = true});
  PlayOnTo(player, LevelsToPlay(locale == "en" ? 12 : 4));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WholeGame, testing::Values("en", "de", "fr", "es", "pt", "ru", "it"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The same under each publisher's values. The advertisements' profile once lost the coin counter to the first
// interstitials, around the ninth level.
struct UnderProfile : testing::TestWithParam<Profile> {};

TEST_P(UnderProfile, ABotPlaysOnFromTheFirstLaunchWithoutAnErrorOrADeadEnd) {
  Player player;
  UseProfile(player, GetParam());
  // The first ten levels are judged before a long run plays on, while their reports are still kept.
  PlayOnTo(player, std::min(10, LevelsToPlay(10)));
  if (GetParam().name == "early") {
    // The early profile is there to bring every feature within these levels: a feature that stays away is not
    // played. The visitors are the exception: they keep away while a weekly event runs, as one does on these days.
    for (const char* met : {"decor_tablecloth_replace_attempt", "trains_mechanic_tutorial_show",
                            "collection_get_puzzle", "weekly_event_start_attempt"}) {
      EXPECT_THAT(player.Reports(met), testing::Not(testing::IsEmpty()))
          << met << " never came under the early profile.";
    }
  }
  PlayOnTo(player, LevelsToPlay(10));
}

INSTANTIATE_TEST_SUITE_P(EachProfile, UnderProfile, testing::ValuesIn(Profiles()),
                         [](const testing::TestParamInfo<Profile>& info) { return info.param.name; });

}  // namespace
}  // namespace morvane::test
