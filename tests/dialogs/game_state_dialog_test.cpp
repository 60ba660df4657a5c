/*
 * Checks the text that describes a saved game, by building states from their stored form and
 * splitting the description into lines. The order is fixed: date, coins, hints owned, skill
 * points, the BWK amount, then the languages played. Amounts of zero or less leave no line, which
 * is why the tests count lines as well as read them.
 */
#include "dialogs/account/game_state_dialog.h"

#include <gmock/gmock.h>

#include "engine/util/date_time.h"
#include "engine/util/strings.h"
#include "frame/localization/localized.h"
#include "mechanics/ranks/skill_ranks.h"
#include "remote/cloud/game_state.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/skill_points_ranges_data.h"
#include "support/fresh_stores.h"

namespace morvane::dialogs {
namespace {

using frame::Language;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct SnapshotDescription : test::FreshStores {
  static std::vector<std::string> Lines(const remote::GameState& state, Language current) {
    return strings::Split(GameStateDialog::Describe(state, current), '\n');
  }

  // Takes the level as shown, which is one above the stored number: a stored Ru;11 is expected as
  // 12.
  static std::string LanguageLine(Language language, int level) {
    return fmt::format("{} - {}", frame::Localized::Instance().GetLanguageText("language_" + frame::ToString(language)),
                       level);
  }

  // Day and month differ, so the two date forms cannot be confused: 05.01.2026 in Russian,
  // 1/5/2026 in English.
  const int64_t day = DateTime(2026, 1, 5).Ticks();
};

// The hints are stored as 0, -2 and 0, and none of them may appear. Of the seven languages only En
// and Ru are above zero, and the one in play moves to the front of the two.
TEST_F(SnapshotDescription, NothingOwnedLeavesTheDateTheCoinsAndTheLanguagesPlayedWithTheOneInPlayFirst) {
  const remote::GameState state(
      fmt::format("TK;{};VSK;3;CK;250;AHK;0;AHLK;-2;AHPK;0;En;4;De;0;Fr;0;Es;0;Pt;0;Ru;11;It;0;", day));
  EXPECT_THAT(Lines(state, Language::Ru), ElementsAre("05.01.2026", HasSubstr("250"), LanguageLine(Language::Ru, 12),
                                                      LanguageLine(Language::En, 5)));
  EXPECT_THAT(Lines(state, Language::En),
              ElementsAre("1/5/2026", HasSubstr("250"), LanguageLine(Language::En, 5), LanguageLine(Language::Ru, 12)));
}

TEST_F(SnapshotDescription, HintsOwnedComeInTheirOrderAfterTheCoins) {
  const remote::GameState state(
      fmt::format("TK;{};VSK;3;CK;5;AHK;2;AHLK;3;AHPK;4;BWK;7;En;1;De;0;Fr;0;Es;0;Pt;0;Ru;0;It;0;", day));
  const std::vector<std::string> lines = Lines(state, Language::De);
  // Seven lines are the date, the coins, three hints, the BWK amount and English. German is in
  // play but stored as 0, so it gets no line and only shapes the date. The assertion stops the
  // test before the indexing below could run past the end.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_THAT(lines[2], HasSubstr("\"hint\""));
  EXPECT_THAT(lines[2], testing::EndsWith("2"));
  EXPECT_THAT(lines[3], HasSubstr("\"lightning\""));
  EXPECT_THAT(lines[4], HasSubstr("\"pointer\""));
  EXPECT_THAT(lines[5], HasSubstr("7"));
  EXPECT_EQ(lines[6], LanguageLine(Language::En, 2));
  EXPECT_THAT(lines[0], StartsWith("05.01."));
}

TEST_F(SnapshotDescription, SkillPointsFollowTheHintsBehindTheBadgeOfTheStoredRankKeptWithinTheRanks) {
  const auto document = remote::Config().MvSkillPointsRanges.Data();
  const std::vector<remote::SkillPoint>& ranks = document->SkillPoints();
  // The first case reads ranks[2], so there must be at least three.
  ASSERT_GE(ranks.size(), 3u);
  const struct {
    // A rank within the list is used as it is; -4 falls back to the first and 999 to the last.
    int storedRank;
    const remote::SkillPoint& shown;
  } cases[] = {{2, ranks[2]}, {-4, ranks.front()}, {999, ranks.back()}};
  for (const auto& [storedRank, shown] : cases) {
    SCOPED_TRACE(storedRank);
    const remote::GameState state(
        fmt::format("TK;{};VSK;3;CK;5;AHK;0;AHLK;0;AHPK;4;ASPK;37;CISPK;{};BWK;7;En;1;De;0;Fr;0;Es;0;Pt;0;Ru;0;It;0;",
                    day, storedRank));
    const std::vector<std::string> lines = Lines(state, Language::En);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(lines[2], HasSubstr("\"pointer\""));
    // The badge is made from the rank's own Index(), and the 37 behind it is the ASPK amount.
    EXPECT_EQ(lines[3], fmt::format("<sprite name=\"{}\"><space=0.3em>37", mechanics::RankSprite(shown.Index())));
    EXPECT_THAT(lines[4], HasSubstr("7"));
  }
  // No points, no line, whatever rank is stored.
  const remote::GameState none(
      fmt::format("TK;{};VSK;3;CK;5;AHK;0;AHLK;0;AHPK;0;ASPK;0;CISPK;3;En;1;De;0;Fr;0;Es;0;Pt;0;Ru;0;It;0;", day));
  // Date, coins and English remain; the stored rank 3 adds nothing by itself.
  EXPECT_EQ(Lines(none, Language::En).size(), 3u);
}

}  // namespace
}  // namespace morvane::dialogs
