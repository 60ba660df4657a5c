/*
 * Drives the world's towns through the ways progress can change: level by level, by replaying a
 * town, by a level set from outside and by loading an older save. The fixture's towns and
 * preferences are shared singletons' state, and the cases check that the two stay in step.
 * NextLevel moves on from the current town, while UpdateLevels makes the towns follow the level
 * already stored in the preferences. Further cases cover the validation of the country list and
 * the bounds of the season.
 */
#include "frame/world/countries.h"

#include "engine/io/resources.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/found_words.h"
#include "frame/world/new_year_state.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

struct WorldModel : test::FreshStores {
  // The base class is constructed before these references are taken, and the towns below are
  // reached through world, so the order of the fields matters.
  Prefs& prefs = Prefs::Instance();
  Countries& world = Countries::Instance();
  Town& first = *world.Towns()[0];
  Town& second = *world.Towns()[1];
  Town& cruise = *world.GrandCruise().Towns()[0];

  void Pass(int levels) {
    while (levels-- > 0) world.NextLevel();
  }

  // The level has to be stored first, as UpdateLevels takes no level itself. Passing true marks it
  // as replaced from outside, which drops the towns' saved progress and tells the listeners; false
  // does neither.
  void JumpTo(int level) {
    prefs.SetCurrentLevel(level);
    world.UpdateLevels(true);
  }
};

TEST_F(WorldModel, PlayingOnVisitsEveryLevelAndThenCruisesForEver) {
  for (Town* town : world.Towns()) {
    // The pass sits in the loop's step, so the checks see the state before it. A town's last pass
    // already makes the next one current, while town still names the finished one.
    for (int local = 0; local < town->CountLevel(); ++local, Pass(1)) {
      ASSERT_EQ(&world.CurrentTown(), town);
      ASSERT_EQ(town->CurrentLevelMax(), local);
      ASSERT_EQ(town->CurrentGlobalLevel(), prefs.CurrentLevel());
    }
    ASSERT_FALSE(town->FirstGame());
  }
  // Global levels count from 0, so after all 2005 town levels this is the first level of the
  // cruise.
  EXPECT_EQ(prefs.CurrentLevel(), 2005);
  // One full round and two levels more: the local level is 2 and the cruise index 1.
  Pass(cruise.CountLevel() + 2);
  EXPECT_EQ(&world.CurrentTown(), &cruise);
  EXPECT_EQ(cruise.LocalCurrentLevel(), 2);
  EXPECT_EQ(world.GetIndexGrandCruise(), 1);
  // After 100 full rounds the index is back at 0, and a level before the cruise gives 0 too.
  EXPECT_EQ(world.GetIndexGrandCruise(2005 + 100 * cruise.CountLevel()), 0);
  EXPECT_EQ(world.GetIndexGrandCruise(7), 0);
}

TEST_F(WorldModel, ATownPlayedAgainAndDailyLevelsLeaveTheGlobalLevelAlone) {
  // The extra level makes the second town the current one, to which the world must return once the
  // first has been replayed to its end.
  Pass(first.CountLevel() + 1);
  world.CurrentPositionTown(first);
  Pass(first.CountLevel());
  EXPECT_EQ(first.LocalCurrentLevel(), 0);
  EXPECT_EQ(&world.CurrentTown(), &second);

  Town& daily = *world.DailyBonus().Towns()[0];
  world.CurrentPositionTown(daily);
  Pass(3);
  EXPECT_EQ(&world.CurrentTown(), &daily);
  EXPECT_EQ(prefs.CurrentLevel(), first.CountLevel() + 1);
}

TEST_F(WorldModel, ProgressFromOutsideDropsWhatTheTownsHadSaved) {
  std::vector<int> heard;
  Countries::LevelsReplaced().push_back([&heard](int level) { heard.push_back(level); });
  JumpTo(2010);
  EXPECT_EQ(prefs.AdwardsLastId(), std::ssize(world.CountriesGame()) - 1);
  // Only a level replaced from outside is told to the features.
  EXPECT_EQ(heard, std::vector<int>{2010});

  second.SetLocalCurrentLevel(3);
  prefs.SetMvLvlBuildVersion(0, 1, 17);
  prefs.SetLevelState(0, 1, 17, "board");
  world.UpdateLevels(false);
  EXPECT_EQ(second.LocalCurrentLevel(), 3);

  // A level below zero lands at the very start, and the second town loses its local level, its
  // board and its build version, which then reads as -1.
  JumpTo(-9);
  EXPECT_EQ(&world.CurrentTown(), &first);
  EXPECT_TRUE(second.FirstGame() && second.IsFirstLevel() && !second.ActivityTown());
  EXPECT_EQ(prefs.GetLevelState(0, 1, 17), "");
  EXPECT_EQ(prefs.GetMvLvlBuildVersion(0, 1), -1);
  EXPECT_EQ(prefs.AdwardsLastId(), -1);
  EXPECT_EQ(heard.size(), 2);
  // The listener refers to the local heard, so it must be gone before this case returns.
  Countries::LevelsReplaced().clear();
}

TEST_F(WorldModel, AWorldThatCannotBePlayedIsRefused) {
  const Json countries = resources::ReadJson("Levels/Countries")["countries"];
  // Replaces just the first country, so the rest stay valid and the expected message can only come
  // from that entry.
  const auto withFirst = [&](std::string_view entry) {
    std::vector<Json> entries(countries.begin(), countries.end());
    entries[0] = Json::Parse(entry);
    return Json::Object({{"countries", Json::Array(entries)}});
  };
  const std::pair<Json, const char*> cases[] = {
      {Json(), "too few"},
      {withFirst(R"({"code":"it","towns":[]})"), "a country lacks"},
      {withFirst(R"({"code":"it","towns":[{"key":"a","count_level":0}]})"), "a town lacks"},
      {withFirst(R"({"code":"it","towns":[{"key":"a","count_level":999}]})"), "instead of 2005"},
  };
  for (const auto& [broken, fault] : cases) {
    EXPECT_THAT([&] { Countries::Validate(broken); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault)));
  }
}

TEST_F(WorldModel, AnOlderSaveGetsItsFoundWordsOnce) {
  // Entry i holds 1000 + i, so the last one, for level 2004, is 3004.
  std::vector<int> table(2005);
  std::iota(table.begin(), table.end(), 1000);
  files::Write(dataFolder / "levels/found_words/En.txt", strings::Join(table, "\r\n"));
  files::Write(dataFolder / "levels/found_words/De.txt", "0\n7\n");
  files::Write(dataFolder / "levels/found_words/Fr.txt", "0\nseven\n");
  const files::Path packaged = resources::Root();
  resources::SetRoot(dataFolder.Path());
  prefs.SetCurrentLevel(Language::En, 2010);
  for (const Language language : {Language::De, Language::Fr, Language::Ru}) prefs.SetCurrentLevel(language, 1);

  FoundWords& words = FoundWords::Instance();
  words.FirstLoad(false);
  // English at level 2010 is 5 past the table, giving 3004 and 20 for each extra level. German
  // adds 7 from its second line; the unreadable French line and the absent Russian file add
  // nothing.
  EXPECT_EQ(words.CountFoundWords(), 3004 + 5 * 20 + 7);
  // A changed count shows that the second load leaves it alone instead of adding the tables again.
  words.SetCountFoundWords(1);
  words.FirstLoad(false);
  EXPECT_EQ(words.CountFoundWords(), 1);
  // The root is shared by the whole process, so later cases need the packaged one back.
  resources::SetRoot(packaged);
}

TEST(NewYear, TheSeasonIncludesBothItsEnds) {
  EXPECT_FALSE(NewYearState::IsInSeason(DateTime(2022, 12, 6, 23, 59, 59)));
  EXPECT_TRUE(NewYearState::IsInSeason(DateTime(2022, 12, 7)));
  // The end is the first instant of 9 January, not the whole day: one second later is already
  // outside.
  EXPECT_TRUE(NewYearState::IsInSeason(DateTime(2023, 1, 9)));
  EXPECT_FALSE(NewYearState::IsInSeason(DateTime(2023, 1, 9, 0, 0, 1)));
}

}  // namespace
}  // namespace morvane::frame
