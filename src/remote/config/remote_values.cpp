/*
 * Builds one complete set of remote values. The constructor gives each parameter its key and
 * default, with a range for some whole numbers, and enters it in a single list. Code that
 * restores, fetches or stores parameters walks that list, so a parameter left out of it would not
 * take part. Shells of features come last, made from the entries registered by then.
 */
#include "remote/config/remote_values.h"

#include "remote/config/feature_document.h"
#include "remote/documents/attribution_events_whitelist.h"
#include "remote/documents/daily_level_documents.h"
#include "remote/documents/daily_order_documents.h"
#include "remote/documents/gift_documents.h"
#include "remote/documents/hint_documents.h"
#include "remote/documents/level_flow_documents.h"
#include "remote/documents/music_list_data.h"
#include "remote/documents/player_drop_range_config_data.h"
#include "remote/documents/rewarded_ads_documents.h"
#include "remote/documents/skill_points_ranges_data.h"

namespace morvane::remote {
namespace {

using Range = IntShellRemoteConfig::Range;

// Amounts are capped so that their products with counts and prices fit an int.
constexpr Range kAmount{0, 100'000};
// Starts at 1, unlike kAmount, so zero lies outside the range.
constexpr Range kPrice{1, 100'000};
// The largest amount times the largest multiplier is 100,000 x 100 = 10,000,000, well below the
// int limit of 2,147,483,647.
constexpr Range kMultiplier{1, 100};
constexpr Range kPercent{0, 100};
// Hours run from 0 to 23, so midnight is 0 and 24 is outside.
constexpr Range kHour{0, 23};
constexpr Range kStar{0, 4};

// Gives a shell its key and its default, and enters it in a list.
struct Registrar {
  void operator()(IntShellRemoteConfig& shell, const char* key, int value, Range range = {}) const {
    shell.Define(key, value, range);
    shells.push_back(&shell);
  }

  void operator()(FloatShellRemoteConfig& shell, const char* key, float value) const {
    shell.Define(key, value);
    shells.push_back(&shell);
  }

  // T is deduced from the shell alone, as type_identity_t keeps the value out of deduction. That
  // lets a literal such as "double_hint" become the shell's own text type. Int and float are
  // excluded because they have overloads of their own above.
  template <class T>
    requires(!std::same_as<T, int> && !std::same_as<T, float>)
  void operator()(GenericShellRemoteConfig<T>& shell, const char* key, const std::type_identity_t<T>& value) const {
    shell.Define(key, value);
    shells.push_back(&shell);
  }

  // A document takes no default value here. The factory makes a new T on each call, so what T's
  // default constructor sets up is the starting point.
  template <class T>
  void operator()(DataShellRemoteConfig<T>& shell, const char* key) const {
    shell.Define(key, []() -> std::shared_ptr<BaseDataRemoteConfig> { return std::make_shared<T>(); });
    shells.push_back(&shell);
  }

  // A reference, so entries land directly in the caller's list, and the const call operators can
  // still add to it.
  std::vector<ShellRemoteConfig*>& shells;
};

}  // namespace

// A parameter's key is the name of its member.
#define KEYED(shell) shell, #shell

// The game's tuning. Levels count from 0, and whatever interrupts one of the first fifty stands at least three levels
// from the next interruption.
RemoteValues::RemoteValues() {
  // The list receives the addresses of this object's own members, so they hold only while the
  // object stays where it was built.
  const Registrar add{_shells};

  // Hints.
  add(KEYED(MvHintCost), 25, kPrice);
  // KEYED passes the member and its name as text, here "MvPointerHintCost". Renaming a member
  // therefore changes its key, and a value stored under the old name is no longer found.
  add(KEYED(MvPointerHintCost), 40, kPrice);
  add(KEYED(MvLightningHintCost), 60, kPrice);
  // With levels counted from 0, a value of 3 means the fourth level.
  add(KEYED(MvHintStartLvl), 3);
  // This 19 stands three levels from both MvDailyOrderStartLvl at 16 and MvRewardedHintStart at
  // 22. Moving one of them means checking its neighbours.
  add(KEYED(MvLightningHintStart), 19);
  add(KEYED(MvPointerHintStart), 28);
  // Zero is within kAmount, so the free uses can be set to none, while the costs above cannot go
  // below 1.
  add(KEYED(MvAnyHintFreeUses), 3, kAmount);
  add(KEYED(MvPointerClarifyDialog), false);
  add(KEYED(MvShuffleStartLvl), 6);
  add(KEYED(MvRewardedHintStart), 22);
  add(KEYED(MvRewardedHintDelay), 60);
  add(KEYED(MvRewardedHintDelayPremium), 120);
  add(KEYED(MvRewardedHintGratuity), "double_hint");
  // Float shells are defined without a range, so no bounds are given here.
  add(KEYED(MvCoefficientScaleHints), 1.0f);
  add(KEYED(MvBaseHintLogic));
  add(KEYED(MvLightningOpenType));

  // Board mechanics.
  add(KEYED(MvStarWordLetterPrice), 2, kAmount);
  // Three levels after MvPointerHintStart at 28 and three before MvBadWordMessageTutorial at 34.
  add(KEYED(MvStarWordGenStart), 31);
  add(KEYED(MvStarWordGenProb), 30, kPercent);
  add(KEYED(MvStarLetterLetterPrice), 2, kAmount);
  add(KEYED(MvStarLetterIncrementGratuity), 1, kAmount);
  add(KEYED(MvOpenerLetterPrice), 3, kAmount);
  add(KEYED(MvStartSessionOpenLetters), 2, kAmount);
  add(KEYED(MvChangeDayHour), 4, kHour);
  add(KEYED(MvExactWordPosition), true);
  add(KEYED(MvUsualLvlSortAlphabet), true);
  add(KEYED(MvLvlHard));

  // Tracing and tapping letters.
  add(KEYED(MvCoefficientScaleLetter), 1.0f);
  add(KEYED(MvCoefficientDistanceLetter), 1.0f);
  add(KEYED(MvColliderWordSpellsLogic), true);
  add(KEYED(MvDefaultLetterColliderPercent), 1.0f);
  add(KEYED(MvNeighborLetterColliderPercent), 0.85f);
  add(KEYED(MvDecreaseNeighborLetterMinPattern), 6);
  add(KEYED(MvAlternateLetteringIsActive), true);
  add(KEYED(MvAlternateLetteringFirstLvl), 2);
  add(KEYED(MvAlternateLetteringBlockHoldenSec), 1);

  // The book of bonus words.
  add(KEYED(MvDictionaryAppearLvl), 8);
  add(KEYED(MvDictionaryWordsCount), 200, kAmount);
  // A count of words, not a price. It uses kPrice for the lower bound of 1, which keeps zero out
  // of the range.
  add(KEYED(MvMinBonusWordsForGratuity), 10, kPrice);
  add(KEYED(MvGratuityRewardedMultiplier), 3, kMultiplier);
  add(KEYED(MvRewardedMultiplierSign), true);
  add(KEYED(MvBonusGratuityIfCheckMarkClick), true);
  add(KEYED(MvBonusGratuityIfDictionaryClose), true);
  add(KEYED(MvDictionaryIconBonusCount), true);
  add(KEYED(MvCheckMarkBookButton), true);

  // Combos and ranks.
  add(KEYED(MvSkillPointsFirstLvl), 4);
  add(KEYED(MvMaxCombo), 5, kAmount);
  add(KEYED(MvSkillPointsRanges));
  add(KEYED(PlayerDropRangeConfigData));

  // Tutorials.
  add(KEYED(MvSkipTutorial), true);
  // The default matches MvShuffleStartLvl, also 6. The next line's 22 likewise matches
  // MvRewardedHintStart, so each pair needs to be looked at together when one changes.
  add(KEYED(MvShuffleTutorialLvl), 6);
  add(KEYED(MvRewardedHintTutorialLvl), 22);
  add(KEYED(MvStartLevelTutorialInfoWord), 11);
  add(KEYED(MvBadWordMessageTutorial), 34);
  add(KEYED(MvAdCountForTutorial), 5);
  add(KEYED(MvTimeSecondsPauseTutorialHint), 45);
  add(KEYED(MvAmountFingerMovementTutorialHint), 2, kAmount);
  add(KEYED(MvAlternateLetteringSecondsPauseTutorial), 5);

  // Windows at the start of a level.
  add(KEYED(MvDialoguesPriorityGameScreen));
  add(KEYED(MvWelcomeGiftLvl), 13);
  add(KEYED(MvGetGiftButtonBoolean), true);
  add(KEYED(MvFirstAppStorePlayMarketAuthorizationLvl), 37);
  add(KEYED(MvNextLevelAppStorePlayMarketAuthorization));
  add(KEYED(MvFirstSocialNetworkAuthorizationLvl), 70);
  add(KEYED(MvNextLevelSocialNetworkAuthorizationLvl));
  add(KEYED(MvCountMoneyInSocial), 100, kAmount);
  add(KEYED(MvFirstAssessmentDialogLvl), 50);
  add(KEYED(MvNextLevelAskingRate));
  add(KEYED(MvAssessmentDialogCoolDown), 10080);
  add(KEYED(MvMobileStoreRedirectMark), 3, kStar);
  add(KEYED(MvFirstPromoLvl), 60);
  add(KEYED(MvNextLevelPromoDialogLvl));
  add(KEYED(MvPromoDuration), 1440);
  add(KEYED(MvPromoCoolDown), 4320);
  add(KEYED(MvMaxCoinsForSale), 2000);
  add(KEYED(MvPromoRefuseButtonAppearTime), 1);

  // Gifts.
  add(KEYED(MvGiftList));
  add(KEYED(MvCountryGiftData));
  add(KEYED(MvHintCashBackSettingsData));

  // The kitchen and daily orders.
  add(KEYED(MvStartSessionScreen), "kitchen");
  add(KEYED(MvDailyOrderStartLvl), 16);
  add(KEYED(MvMessageSecondsPerLetter), 0.05f);
  add(KEYED(MvDailyOrderMessageCoolDown), 12);
  add(KEYED(MvDailyOrderReminderShowSec), 5);
  add(KEYED(MvDailyOrderReminderCooldownSec), 180);
  add(KEYED(MvDailyLevelSuggestDialogStartCooldownSec), 600);
  add(KEYED(MvDailyLevelSuggestDialogCooldownDays), 3, kAmount);
  add(KEYED(MvDailyLevelEasyStart), false);
  add(KEYED(MvDailyOrderPizzaCount));
  add(KEYED(MvDailyOrderComplWeight));
  add(KEYED(MvDailyOrderRefreshTimeMarks));
  add(KEYED(MvDailyOrderSkipTimeData));
  add(KEYED(MvDailyLevelStarProgress));
  add(KEYED(MvDailyLevelAddStarButtonSettingsData));
  add(KEYED(MvDailyLevelDifficultyExtraSettingsData));
  // Each language has a member of its own, both here and among the MvLvlBuildVersion parameters
  // below. Adding a language takes a new member and a new line in both groups.
  add(KEYED(MvDailyLevelBaseLevelMappingEn));
  add(KEYED(MvDailyLevelBaseLevelMappingDe));
  add(KEYED(MvDailyLevelBaseLevelMappingFr));
  add(KEYED(MvDailyLevelBaseLevelMappingEs));
  add(KEYED(MvDailyLevelBaseLevelMappingPt));
  add(KEYED(MvDailyLevelBaseLevelMappingRu));
  add(KEYED(MvDailyLevelBaseLevelMappingIt));

  // The journey.
  add(KEYED(MvFlightBetweenCities), true);
  add(KEYED(MvGrandTourChooseCity), true);
  add(KEYED(MvGrandTourCongratulation), true);
  add(KEYED(MvMusicList));

  // Advertising.
  add(KEYED(MvBannerLevelStart), 40);
  add(KEYED(MvInterstitialLevelStart), 30);
  add(KEYED(MvInterstitialDelay), 6);
  add(KEYED(MvInterstitialProb), 60, kPercent);
  add(KEYED(MvInterstitialBgDelay), 1800);
  add(KEYED(MvNoFullscreenAdsStartDelay), 3600);
  add(KEYED(MvFullscreenCompleteLevelPlacement), "FullscreenCompleteLevelFurther");
  add(KEYED(MvShowInterstitialDefaultLogicLastLevelTown), false);
  add(KEYED(MvRewardedOfferProb), 10, kPercent);
  // The premium chance has its own parameter, so changing MvRewardedOfferProb leaves it as it is.
  // Zero lies within kPercent.
  add(KEYED(MvRewardedOfferProbPremium), 0, kPercent);
  add(KEYED(MvPauseStoreVideo), 30);
  add(KEYED(MvVideoShowMoney), 25, kAmount);
  add(KEYED(MvEcpmMultiplier), 1.0f);
  add(KEYED(MvAdMediationKeywords), "");
  add(KEYED(MvRewardedAdsNotAvailableLogic));

  // Level downloads.
  add(KEYED(MvLvlBuildUrl), "");
  add(KEYED(MvCountCacheLevels), 10, kAmount);
  add(KEYED(MvLvlBuildVersionEn), 1);
  add(KEYED(MvLvlBuildVersionDe), 1);
  add(KEYED(MvLvlBuildVersionFr), 1);
  add(KEYED(MvLvlBuildVersionEs), 1);
  add(KEYED(MvLvlBuildVersionPt), 1);
  add(KEYED(MvLvlBuildVersionRu), 1);
  add(KEYED(MvLvlBuildVersionIt), 1);

  // Analytics and testing.
  add(KEYED(MvChurnPrediction), false);
  add(KEYED(MvSpendPrediction), false);
  add(KEYED(MvAttributionEventsWhitelist));

  // The order must stay that of registration, because FeatureShell looks a shell up by the index
  // that registration returned. An entry added after this loop has run is absent from this set.
  for (const detail::FeatureDocumentEntry& entry : detail::FeatureDocumentEntries()) {
    // _features keeps the shell, while _shells gets only a plain pointer to it. The pointer
    // survives growth of _features, since the shell itself stays in place on the heap. With two
    // entries, they take indexes 0 and 1 in _features and the last two places in _shells.
    _shells.push_back(_features.emplace_back(entry.makeShell(entry.key)).get());
  }
}

}  // namespace morvane::remote
