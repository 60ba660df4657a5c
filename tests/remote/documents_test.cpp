/*
 * Parses remote documents from JSON literals and checks both what they refuse and the answers they
 * work out. Texts go through Parsed, directly or by way of ExpectRefused. Some answers also depend
 * on the player's language and level, on the shared random generator or on the clock, so the
 * fixture sets a known language and seed, and tests set the rest where they need it.
 */
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "puzzle/levels/level_description.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/daily_level_documents.h"
#include "remote/documents/hint_documents.h"
#include "remote/documents/level_flow_documents.h"
#include "remote/documents/music_list_data.h"
#include "remote/documents/player_drop_range_config_data.h"
#include "remote/documents/skill_points_ranges_data.h"

namespace morvane::remote {
namespace {

using frame::Prefs;
using ::testing::ElementsAre;
using ::testing::Pair;

// Text that is not JSON already fails at value(), before the document sees it, so it cannot show
// what the document itself refuses.
template <class T>
T Parsed(std::string_view text) {
  T document;
  document.Parse(Json::TryParse(text).value());
  return document;
}

// The exception type matters: a text that fails with anything other than ParseRemoteDataException
// fails the test.
template <class T>
void ExpectRefused(std::initializer_list<std::string_view> texts) {
  for (const auto text : texts) EXPECT_THROW(Parsed<T>(text), ParseRemoteDataException) << text;
}

class RemoteDocuments : public ::testing::Test {
 protected:
  RemoteDocuments() {
    frame::Storage::DeleteAll();
    Prefs::Instance().SetCurrentLanguage(frame::Language::En);
    Random::Shared().Seed(1);
  }

  // Takes a level counted from one and stores it counted from zero, so Reach(2) saves 1.
  static void Reach(int level) { Prefs::Instance().SetCurrentLevel(frame::Language::En, level - 1); }
};

TEST_F(RemoteDocuments, InvalidOnesAreRefused) {
  ExpectRefused<NextLevelData>({R"({"town":"x"})", R"({"level":"123"})", R"({"country":"*/x"})"});
  ExpectRefused<DialoguesPriorityData>({R"({"priority":["promo"]})"});
  ExpectRefused<MvDailyOrderPizzaCountData>({R"({"min":0,"max":3})", R"({"min":3,"max":2})"});
  ExpectRefused<MvDailyOrderRefreshTimeMarksData>(
      {"{}", R"({"refresh_time_marks":[0,1441]})", R"({"refresh_time_marks":[-1]})"});
  ExpectRefused<MvDailyLevelBaseLevelMapping>({R"({"ranges":[]})"});
}

TEST_F(RemoteDocuments, LevelRulesPickTheirNumbers) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"*", {0, 1, 2, 3, 4}}, {"4", {3}}, {"0", {}}, {"*/2", {0, 2, 4}}, {"*/0", {0}}, {"10", {0}}, {"", {0}}};
  for (const auto& [rule, expected] : cases) {
    std::vector<int> taken;
    for (int value = 0; value < 5; ++value) {
      if (NextLevelParameter(rule).IsAvailable(value)) taken.push_back(value);
    }
    EXPECT_EQ(taken, expected) << rule;
  }
  // All three rules must agree. Town 4 is a multiple of 2 and level 1 means index 0, so the first
  // call matches; the next fails on town 3 and the last on index 1.
  const auto where = Parsed<NextLevelData>(R"({"country":"*","town":"*/2","level":1})");
  EXPECT_TRUE(where.IsAvailable(7, 4, 0));
  EXPECT_FALSE(where.IsAvailable(0, 3, 0));
  EXPECT_FALSE(where.IsAvailable(0, 0, 1));
}

TEST_F(RemoteDocuments, ListsOfNamesKeepTheirOrder) {
  using enum TypeDialogs;
  using enum MvBaseHintLogicData::HintLogicType;
  // The three dialogs the text does not name come ahead of the two it does. Names are
  // case-sensitive, since "promo" in small letters is refused.
  EXPECT_THAT(Parsed<DialoguesPriorityData>(R"({"priority":["Promo","Assessment"]})").Priority(),
              ElementsAre(WelcomeGift, Events, DailyLevelSuggest, Promo, Assessment));
  // An unknown name is skipped here, whereas the dialog list refuses the whole document.
  EXPECT_THAT(
      Parsed<MvBaseHintLogicData>(R"({"base_hint_priority":["random_letter","x","daily_object"]})").LogicTypes(),
      ElementsAre(RandomLetter, DailyObject));
}

TEST_F(RemoteDocuments, HardLevelsCountFromOneInTheirBuildAndLanguage) {
  const auto hard = Parsed<MvLvlHardData>(R"({"builds":{"7":{"en":[1,15]}}})");
  // The level is numbered from zero, so 14 is the 15 of the list. Until Version is set to 7 it
  // belongs to no listed build.
  puzzle::LevelDescription level("", 14);
  EXPECT_FALSE(hard.IsHardLevel(level));
  level.Version = 7;
  EXPECT_TRUE(hard.IsHardLevel(level));
  Prefs::Instance().SetCurrentLanguage(frame::Language::De);
  EXPECT_FALSE(hard.IsHardLevel(level));
}

TEST_F(RemoteDocuments, OrdersStayWithinWhatTheKitchenCanCook) {
  const auto count = Parsed<MvDailyOrderPizzaCountData>(R"({"min":8,"max":9})");
  // Both bounds lie above the limit of 7 and are pulled down to it rather than refused.
  EXPECT_EQ(std::pair(count.Min(), count.Max()), std::pair(7, 7));
  EXPECT_EQ(Parsed<MvDailyOrderComplWeightData>("{}").GenerateAmountStars(), 3);

  const auto weights = Parsed<MvDailyOrderComplWeightData>(R"({"star_1":75,"star_3":25})");
  std::map<int, int> drawn;
  // Weights of 75 and 25 should give about 750 ones in a thousand draws. The fixed seed makes the
  // result repeatable, and the sum of 1000 shows that the missing star_2 is never drawn.
  for (int i = 0; i < 1000; ++i) ++drawn[weights.GenerateAmountStars()];
  EXPECT_NEAR(drawn[1], 750, 50);
  EXPECT_EQ(drawn[1] + drawn[3], 1000);
}

TEST_F(RemoteDocuments, DailyLevelsAreDrawnFromThePlayersRangeAndAlwaysExist) {
  const auto mapping = Parsed<MvDailyLevelBaseLevelMapping>(R"({"ranges":[
      {"usual_level_start_range":10,"daily_level_start_range":1},
      {"usual_level_start_range":100,"daily_level_start_range":300}]})");
  // The document counts from one, the argument and the result from zero. Index 98 is level 99,
  // still in the range that starts at 10, while 99 is level 100 and opens the second range. The
  // start 300 becomes 299, the end of the first range and the beginning of the second. Index 1
  // lies below both ranges and gets the full span.
  EXPECT_THAT(mapping.MinMaxLevel(98), Pair(0, 299));
  EXPECT_THAT(mapping.MinMaxLevel(99), Pair(299, 1728));
  EXPECT_THAT(mapping.MinMaxLevel(1), Pair(0, 1728));
}

constexpr std::string_view kDrops = R"({
  "main_lvls":{"first_lvl_percent":99,"percent_drop_ranges":[{"level_start_range":1,"percent_drop_range_min":1,
      "percent_drop_range_max":2,"hardcode_percent_for_calculations":90}]},
  "grand_tour_lvls":{"first_lvl_players":3,"grand_tour_leader":{"skip_day_add_players_min":4,"skip_day_add_players_max":4},
      "players_drop_ranges":[{"level_start_range":2006,"players_drop_range_min":2,"players_drop_range_max":3,
      "hardcode_players_for_calculations":100}]}})";

TEST_F(RemoteDocuments, TheShareOfPlayersFallsSteadilyAndAReplayLeavesItAlone) {
  // The document is parsed anew for each question, so a share that stays the same between calls
  // cannot come from the parsed object.
  const auto share = [](int level) {
    return Parsed<PlayerDropRangeConfigData>(kDrops).MainLevels().GetPercentageOfGamers(level);
  };
  EXPECT_EQ(share(1), 99);
  Reach(2);
  const float second = share(2);
  // The first level's 99 loses a random 1 to 2, which leaves 97 to 98.
  EXPECT_NEAR(second, 97.5, 0.5);
  // With the player already at level 2, level 1 is a replay and gets the calculated 90 instead of
  // the opening 99. Asking must not disturb the share drawn for level 2.
  EXPECT_EQ(share(1), 90);
  EXPECT_EQ(share(2), second);
  Reach(11);
  // Level 11 is ten past the start of the range, and ten mean drops of 1.5 take 15 from the
  // calculated 90.
  EXPECT_EQ(share(11), 75);
}

TEST_F(RemoteDocuments, OthersCatchUpWithAGrandTourLeaderWhoStaysAway) {
  const GrandTourLevels tour = Parsed<PlayerDropRangeConfigData>(kDrops).GrandTourLevels();
  Clock::Set(DateTime(2026, 3, 2));
  EXPECT_EQ(tour.GetNumberOfGamers(2006).Count, 3);
  // A drop of 2 or 3 from 3 players would leave 1 or 0, and the count stops at 1.
  EXPECT_EQ(tour.GetNumberOfGamers(2007).Count, 1);
  EXPECT_EQ(tour.GetNumberOfGamers(2008).Count, 1);

  Clock::Advance(TimeSpan::FromDays(3.5));
  // Only whole days count: 3.5 days away make 3, each adds 4 players, and the 12 join the one
  // already there.
  const auto [count, days, added] = tour.GetNumberOfGamers(2008);
  EXPECT_THAT((std::array{count, days, added}), ElementsAre(13, 3, 12));
  // Level 2016 is ten past the range's start, so ten drops of 2 come off the 100.
  EXPECT_EQ(tour.GetNumberOfGamers(2016).Count, 80) << "A mean drop of 2.5 rounds to the even 2.";
}

TEST_F(RemoteDocuments, RanksAreScaledDownwardsAndNamedInThePlayersLanguage) {
  const auto ranks = Parsed<MvSkillPointsRangesData>(R"({"skill_points_multiplier":1.5,
      "skill_points_ranges":[{"points_per_status":15,"status_name":{"de":"Koch","en":"Cook"}}]})");
  // 15 times 1.5 is 22.5, and the fraction is cut off.
  EXPECT_EQ(ranks.SkillPoints().at(0).PointsPerStatus(), 22);
  EXPECT_EQ(ranks.SkillPoints().at(0).StatusName(), "Cook");
}

TEST_F(RemoteDocuments, ASharedTrackCountsForTheCurrentPlaceElseTheLast) {
  const auto music = Parsed<MusicListData>(R"({"base_url":"u","placements_music":[
      {"place":"z","tracks":["t"]},{"place":"a","tracks":["t"]},{"place":"z","tracks":["ignored"]}]})");
  using Use = MusicListData::TrackUse;
  // The track is listed once although two places share it, and the second entry for z is ignored.
  // With z current the first flag is set, even though a uses the track as well; without a current
  // place the second is set.
  EXPECT_THAT(music.GetAllUrls("z", {"a"}), ElementsAre(Pair("u/t.ogg", Use{true, false})));
  EXPECT_THAT(music.GetAllUrls("", {"a"}), ElementsAre(Pair("u/t.ogg", Use{false, true})));
}

}  // namespace
}  // namespace morvane::remote
