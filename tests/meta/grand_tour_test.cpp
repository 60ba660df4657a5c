/*
 * Pins how the tour's queue of levels passes between its stored text and its list.
 * ParseGrandTourLevels reads the semicolon-separated text, and the mechanic serves, tops up and
 * advances the queue. Both work on shared stores, the remote count and the Prefs text, so a test
 * sets what it needs there before it first asks the mechanic.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "frame/storage/prefs.h"
#include "meta/travel/grand_tour_logic_mechanic.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::meta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(GrandTourQueue, TheStoredTextIsReadAsWrittenAndDamageIsSkipped) {
  EXPECT_THAT(ParseGrandTourLevels("120"), ElementsAre(120));
  EXPECT_THAT(ParseGrandTourLevels("120;450;2004"), ElementsAre(120, 450, 2004));
  EXPECT_THAT(ParseGrandTourLevels(""), IsEmpty());
  // Not a number, outside the tour, twice, or with a tail.
  EXPECT_THAT(ParseGrandTourLevels("x;89;2005;300;300;7a;;500"), ElementsAre(300, 500));
}

struct GrandTour : test::FreshStores {
  // The test value sits in the shared config, so it is removed here lest it reach the next test.
  ~GrandTour() override { remote::Config().MvCountCacheLevels.RemoveTestValue(); }

  // Built before a test body sets any value, so the count and the text must be read on request.
  GrandTourLogicMechanic& tour = world::Root().AddChild<GrandTourLogicMechanic>("Tour");
};

TEST_F(GrandTour, TheQueueIsToppedUpWithDistinctLevelsOfTheTourAndStored) {
  remote::Config().MvCountCacheLevels.SetTestValue("25");
  frame::Prefs::Instance().SetLevelsForGrandTour("700");
  const std::vector<int> levels = tour.Levels();
  ASSERT_THAT(levels, SizeIs(25));
  EXPECT_EQ(levels.front(), 700);
  for (int level : levels) {
    EXPECT_GE(level, 90);
    EXPECT_LE(level, 2004);
    EXPECT_EQ(std::ranges::count(levels, level), 1) << level;
  }
  EXPECT_EQ(ParseGrandTourLevels(frame::Prefs::Instance().LevelsForGrandTour()), levels);
}

TEST_F(GrandTour, AWonLevelMovesTheQueueOnAndAShorterWishKeepsTheRest) {
  // Four are stored against a count of three: the surplus stays, and the win leaves exactly three,
  // so none is added.
  remote::Config().MvCountCacheLevels.SetTestValue("3");
  frame::Prefs::Instance().SetLevelsForGrandTour("100;200;300;400");
  EXPECT_EQ(tour.GetIndexCurrentLevel(), 100);
  tour.RemoveFirstLevelAndGenerateNewLastLevel();
  EXPECT_THAT(tour.Levels(), ElementsAre(200, 300, 400));
  EXPECT_EQ(frame::Prefs::Instance().LevelsForGrandTour(), "200;300;400");
}

TEST_F(GrandTour, TheQueueHoldsOneLevelAtLeastWhateverTheRemoteValueSays) {
  remote::Config().MvCountCacheLevels.SetTestValue("0");
  EXPECT_THAT(tour.Levels(), SizeIs(1));
}

}  // namespace
}  // namespace morvane::meta
