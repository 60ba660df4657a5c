#include <gmock/gmock.h>

#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_panels.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/storage/prefs.h"
#include "frame/util/animation_of_accrual.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

using JackpotTitle = test::FreshStores;

// On the first opening of a new day the title rises from yesterday's jackpot to today's, at every moment showing the
// number that the coin counters would show counting the same way.
TEST_F(JackpotTitle, RisesToTodaysJackpotAsTheGamesCountersCount) {
  MvDailyBonusSettings settings;
  settings.Parse(Json::Parse(R"({"sectors": [{"sector_id": 1, "values": [
      {"type": "Jackpot", "amount": 100, "probability": 1}, {"type": "Jackpot", "amount": 1100, "probability": 1}]}]})"));
  frame::Prefs::Instance().SetWheelFortuneDateIndexDay(1);
  auto& title = world::Root().AddChild<TitleView>("Title");
  title.ReInit(settings);
  const std::string before = title.Text().Text();
  EXPECT_THAT(before, testing::EndsWith(" 100"));
  const std::string word = before.substr(0, before.size() - 3);

  title.ChangeStateAnimation(settings);
  auto& counter = world::Root().AddChild<Label>("Counter");
  frame::AnimationOfAccrual::AnimationAccrual(counter, 100, 1100, 3);
  for (int step = 1; step <= 7; ++step) {
    RunFor(0.5f);
    EXPECT_EQ(title.Text().Text(), word + counter.Text()) << "after " << step * 0.5f << " s";
  }
  EXPECT_EQ(title.Text().Text(), word + "1100");
  EXPECT_TRUE(frame::Prefs::Instance().WheelFortuneJackpotTitleActivity());
}

}  // namespace
}  // namespace morvane::economy
