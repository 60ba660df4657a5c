/*
 * Checks that the built-in remote values give a new player a bearable schedule. A RemoteValues
 * that has fetched nothing supplies the defaults, and LevelsOf turns a first level and a
 * recurrence rule into level numbers. The first test merges these with the one-time offers and
 * looks for levels too close together.
 */
#include "frame/world/countries.h"
#include "frame/world/town.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/level_flow_documents.h"
#include "support/fresh_stores.h"

namespace morvane::remote {
namespace {

using DefaultPacing = test::FreshStores;

// The levels, of the first hundred, at which an offer is due.
std::vector<int> LevelsOf(const IntShellRemoteConfig& first, const DataShellRemoteConfig<NextLevelData>& where) {
  std::vector<int> levels;
  for (const frame::Town* town : frame::Countries::Instance().Towns()) {
    for (int local = 0; local < town->CountLevel(); ++local) {
      // The rule is matched against the index within the town, while the first level is global. In
      // a town that begins at 20, index 3 is level 23.
      const int level = town->MinGlobalLevel() + local;
      const bool matches = where.Data()->IsAvailable(town->CurrentCountry().Id(), town->Id(), local);
      if (matches && level >= first.Value() && level < 100) levels.push_back(level);
    }
  }
  return levels;
}

TEST_F(DefaultPacing, EveryOfferIsMetEarlyAndInterruptionsAreThreeLevelsApart) {
  const RemoteValues values;
  constexpr int kGuidedLevel = 0;
  constexpr int kFirstSouvenir = 10;
  // Equal levels must both be kept: two offers on one level then differ by 0 and fail the spacing
  // check, where a plain set would hide the clash.
  std::multiset<int> levels{kGuidedLevel, kFirstSouvenir};
  for (const auto* level : {&values.MvHintStartLvl, &values.MvShuffleTutorialLvl, &values.MvWelcomeGiftLvl,
                            &values.MvDailyOrderStartLvl, &values.MvLightningHintStart, &values.MvPointerHintStart,
                            &values.MvRewardedHintTutorialLvl, &values.MvBadWordMessageTutorial}) {
    levels.insert(level->Value());
  }
  for (const std::vector<int>& offer :
       {LevelsOf(values.MvFirstAppStorePlayMarketAuthorizationLvl, values.MvNextLevelAppStorePlayMarketAuthorization),
        LevelsOf(values.MvFirstSocialNetworkAuthorizationLvl, values.MvNextLevelSocialNetworkAuthorizationLvl),
        LevelsOf(values.MvFirstAssessmentDialogLvl, values.MvNextLevelAskingRate),
        LevelsOf(values.MvFirstPromoLvl, values.MvNextLevelPromoDialogLvl)}) {
    // An offer that never comes due would pass the spacing check unnoticed.
    EXPECT_FALSE(offer.empty());
    levels.insert(offer.begin(), offer.end());
  }
  // The set is sorted, so comparing neighbours is enough: 10 and 13 pass, 10 and 12 are crowded.
  const auto crowded = std::ranges::adjacent_find(levels, [](int a, int b) { return b - a < 3; });
  EXPECT_TRUE(crowded == levels.end()) << fmt::format("{}", fmt::join(levels, " "));
}

TEST_F(DefaultPacing, AdvertisingAsksNothingOfANewPlayerAndThenComesMinutesApart) {
  const RemoteValues values;
  constexpr int kFirstLevelWithAdvertising = 20;
  EXPECT_GE(values.MvInterstitialLevelStart.Value(), kFirstLevelWithAdvertising);
  EXPECT_GE(values.MvBannerLevelStart.Value(), kFirstLevelWithAdvertising);
  EXPECT_GE(values.MvInterstitialDelay.Value(), 3) << "Minutes.";
  EXPECT_GE(values.MvInterstitialBgDelay.Value(), 10 * 60) << "Seconds away.";
  EXPECT_GE(values.MvNoFullscreenAdsStartDelay.Value(), 30 * 60) << "Seconds after the first launch.";
  EXPECT_LT(values.MvInterstitialProb.Value(), 100);
}

}  // namespace
}  // namespace morvane::remote
