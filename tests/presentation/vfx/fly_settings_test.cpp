/*
 * Checks the table of fly settings that MakeFlySettings builds, with one entry for each context:
 * how many icons an amount turns into, where they start and where they land. The tests ask the
 * entries directly, with no scene and no flight running. Scattered positions are random, so they
 * are drawn many times and held to bounds, while exact ones are compared outright.
 */
#include "presentation/vfx/fly_settings.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/util/random.h"

namespace morvane::presentation {
namespace {

struct IconCount {
  FlySettingType type;
  int amount;
  int icons;
};

TEST(FlySettings, EachContextFliesItsOwnNumberOfIcons) {
  const FlySettingsMap settings = MakeFlySettings();
  // The lookups below need an entry for each context, so a table of the wrong size stops the test
  // here.
  ASSERT_EQ(settings.size(), static_cast<size_t>(BaseFlySetting::kTypeCount));
  // Several rows stand on both sides of a step: HintTv goes from one icon to two between 19 and
  // 20, Gift between 4 and 5. Dialog gives 21 for 20000 and for the largest int alike, so a huge
  // amount must neither overflow nor add icons.
  const IconCount cases[] = {
      {FlySettingType::Dialog, 1, 2},
      {FlySettingType::Dialog, 25, 11},
      {FlySettingType::Dialog, 2000, 12},
      {FlySettingType::Dialog, 20000, 21},
      {FlySettingType::Dialog, std::numeric_limits<int>::max(), 21},
      {FlySettingType::HintTv, 19, 1},
      {FlySettingType::HintTv, 20, 2},
      {FlySettingType::HintTv, 500, 10},
      {FlySettingType::Mechanic, 40, 1},
      {FlySettingType::RewardGetting, 50, 10},
      {FlySettingType::PiggyBank, 7, 5},
      {FlySettingType::SkillPoints, 30, 1},
      {FlySettingType::SkillPointsFinalDialog, 10, 4},
      {FlySettingType::RateLevel, 3, 3},
      {FlySettingType::Gift, 4, 1},
      {FlySettingType::Gift, 5, 2},
      {FlySettingType::Gift, 100, 5},
      {FlySettingType::Banner, 100, 6},
      {FlySettingType::AddStar, 1, 1},
  };
  for (const IconCount& row : cases) {
    EXPECT_EQ(settings.at(row.type)->AmountCheckMax(row.amount), row.icons)
        << "context " << static_cast<int>(row.type) << ", amount " << row.amount;
  }
}

TEST(FlySettings, StartsAreExactOrScatteredInWorldUnitsAroundThePoint) {
  const FlySettingsMap settings = MakeFlySettings();
  const Vec2 point{120, -300};
  Random::Shared().Seed(7);
  for (int draw = 0; draw < 50; ++draw) {
    const Vec2 dialog = settings.at(FlySettingType::Dialog)->GetStartPosition(point, false);
    // The offsets are in canvas units, a hundred to the world unit. Around {120, -300} a dialog
    // icon may start at x from 0 to 240 and y from -375 to -225.
    EXPECT_LE(std::abs(dialog.x - point.x), 120.f);
    EXPECT_LE(std::abs(dialog.y - point.y), 75.f);
    const Vec2 piggy = settings.at(FlySettingType::PiggyBank)->GetStartPosition(point, false);
    EXPECT_LE(std::abs(piggy.x - point.x), 50.f);
    EXPECT_LE(std::abs(piggy.y - point.y), 50.f);
  }
  for (const FlySettingType exact :
       {FlySettingType::Mechanic, FlySettingType::HintTv, FlySettingType::SkillPoints, FlySettingType::AddStar}) {
    EXPECT_EQ(settings.at(exact)->GetStartPosition(point, false), point);
  }
  // A single revealed prize flies from where it was shown, larger than it lands.
  const BaseFlySetting& reveal = *settings.at(FlySettingType::RewardGetting);
  EXPECT_EQ(reveal.GetStartPosition(point, true), point);
  EXPECT_EQ(reveal.GetStartLocalScale(true), Vec2(1.1f));
  EXPECT_EQ(reveal.GetStartLocalScale(false), Vec2(0));
}

TEST(FlySettings, SeveralIconsSpreadOverTheCounterAndOneLandsInItsMiddle) {
  const FlySettingsMap settings = MakeFlySettings();
  const BaseFlySetting& dialog = *settings.at(FlySettingType::Dialog);
  const Vec2 centre{200, 500};
  // The last argument says that a single icon flies, and then the range {180, 220} is not used.
  EXPECT_EQ(dialog.GetFinishPosition(centre, {180, 220}, true), centre);
  for (int draw = 0; draw < 20; ++draw) {
    const Vec2 landing = dialog.GetFinishPosition(centre, {180, 220}, false);
    EXPECT_GE(landing.x, 180);
    EXPECT_LE(landing.x, 220);
    EXPECT_EQ(landing.y, centre.y);
  }
  // Skill points always land in the middle of their counter.
  EXPECT_EQ(settings.at(FlySettingType::SkillPointsFinalDialog)->GetFinishPosition(centre, {0, 400}, false), centre);
}

}  // namespace
}  // namespace morvane::presentation
