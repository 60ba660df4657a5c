/*
 * Gives readers one typed member per setting, and gives code that treats all settings alike a
 * single list of base pointers. A new text passes through a shell in two steps: TryParse checks it
 * and sets it aside, then UpdateState commits it, and until that commit Value() and Data() still
 * answer with the old one. The member's type decides which texts are refused and what readers get
 * back. Shells can be neither copied nor moved, so the same holds for this object, and the
 * pointers in the list to its own members stay valid as long as it lives.
 */
#pragma once

#include <memory>
#include <vector>

#include "remote/config/shell_remote_config.h"

namespace morvane::remote {

// Every remote parameter, under its key. docs/configuration.md says what each means, and remote_values.cpp holds the
// defaults. To add one, give it a line in all three; a document also needs its default in assets/config/. A feature's
// own documents are not named here: it defines them in its folder (remote/config/feature_document.h).
class RemoteValues {
 public:
  // A shell has to go through Define before anyone reads it. Until then it has no key and no
  // default, and a document shell has a null factory, which its first parse would call.
  RemoteValues();

  // All of them, in the order in which they are parsed and committed.
  const std::vector<ShellRemoteConfig*>& ShellRemoteConfigs() const { return _shells; }
  // The features' documents and switches, in the order of their registration; they come last in the list above.
  const std::vector<std::unique_ptr<ShellRemoteConfig>>& FeatureShells() const { return _features; }

  // Hints.
  IntShellRemoteConfig MvHintCost;
  // Value() includes the shell's bias, while ToString() gives the text before it: with a bias of
  // 1, a text of 5 reads as 6. Code that shows or stores a setting must not mix the two.
  IntShellRemoteConfig MvPointerHintCost;
  IntShellRemoteConfig MvLightningHintCost;
  IntShellRemoteConfig MvHintStartLvl;
  IntShellRemoteConfig MvLightningHintStart;
  IntShellRemoteConfig MvPointerHintStart;
  IntShellRemoteConfig MvAnyHintFreeUses;
  BoolShellRemoteConfig MvPointerClarifyDialog;
  IntShellRemoteConfig MvShuffleStartLvl;
  IntShellRemoteConfig MvRewardedHintStart;
  IntShellRemoteConfig MvRewardedHintDelay;
  IntShellRemoteConfig MvRewardedHintDelayPremium;
  // A text shell accepts whatever arrives, an empty text included, because its parse has no case
  // that fails. Code that compares the value with known words needs a branch for words it does not
  // know.
  TextShellRemoteConfig MvRewardedHintGratuity;
  // Readers get the number times the shell's multiplier: a text of 150 with a multiplier of 0.01
  // reads as about 1.5. Unlike the whole numbers, a float shell has no range, so a limit has to be
  // kept where the value is used.
  FloatShellRemoteConfig MvCoefficientScaleHints;
  // The word "class" inside the brackets also declares the document type in this namespace, so
  // this header needs none of the document headers. Changing a document's fields therefore does
  // not rebuild everything that includes this file.
  DataShellRemoteConfig<class MvBaseHintLogicData> MvBaseHintLogic;
  DataShellRemoteConfig<class LightningOpenTypeConfigData> MvLightningOpenType;

  // Board mechanics.
  IntShellRemoteConfig MvStarWordLetterPrice;
  IntShellRemoteConfig MvStarWordGenStart;
  IntShellRemoteConfig MvStarWordGenProb;
  IntShellRemoteConfig MvStarLetterLetterPrice;
  IntShellRemoteConfig MvStarLetterIncrementGratuity;
  IntShellRemoteConfig MvOpenerLetterPrice;
  IntShellRemoteConfig MvStartSessionOpenLetters;
  IntShellRemoteConfig MvChangeDayHour;
  BoolShellRemoteConfig MvExactWordPosition;
  BoolShellRemoteConfig MvUsualLvlSortAlphabet;
  DataShellRemoteConfig<class MvLvlHardData> MvLvlHard;

  // Tracing and tapping letters.
  FloatShellRemoteConfig MvCoefficientScaleLetter;
  FloatShellRemoteConfig MvCoefficientDistanceLetter;
  BoolShellRemoteConfig MvColliderWordSpellsLogic;
  FloatShellRemoteConfig MvDefaultLetterColliderPercent;
  FloatShellRemoteConfig MvNeighborLetterColliderPercent;
  IntShellRemoteConfig MvDecreaseNeighborLetterMinPattern;
  BoolShellRemoteConfig MvAlternateLetteringIsActive;
  IntShellRemoteConfig MvAlternateLetteringFirstLvl;
  IntShellRemoteConfig MvAlternateLetteringBlockHoldenSec;

  // The book of bonus words.
  IntShellRemoteConfig MvDictionaryAppearLvl;
  IntShellRemoteConfig MvDictionaryWordsCount;
  IntShellRemoteConfig MvMinBonusWordsForGratuity;
  IntShellRemoteConfig MvGratuityRewardedMultiplier;
  BoolShellRemoteConfig MvRewardedMultiplierSign;
  BoolShellRemoteConfig MvBonusGratuityIfCheckMarkClick;
  BoolShellRemoteConfig MvBonusGratuityIfDictionaryClose;
  BoolShellRemoteConfig MvDictionaryIconBonusCount;
  BoolShellRemoteConfig MvCheckMarkBookButton;

  // Combos and ranks.
  IntShellRemoteConfig MvSkillPointsFirstLvl;
  IntShellRemoteConfig MvMaxCombo;
  DataShellRemoteConfig<class MvSkillPointsRangesData> MvSkillPointsRanges;
  // The member has the same name as its document type. From here on the plain name means the
  // member inside this class, so the type can only be reached with "class" in front of it.
  DataShellRemoteConfig<class PlayerDropRangeConfigData> PlayerDropRangeConfigData;

  // Tutorials.
  BoolShellRemoteConfig MvSkipTutorial;
  IntShellRemoteConfig MvShuffleTutorialLvl;
  IntShellRemoteConfig MvRewardedHintTutorialLvl;
  IntShellRemoteConfig MvStartLevelTutorialInfoWord;
  IntShellRemoteConfig MvBadWordMessageTutorial;
  IntShellRemoteConfig MvAdCountForTutorial;
  IntShellRemoteConfig MvTimeSecondsPauseTutorialHint;
  IntShellRemoteConfig MvAmountFingerMovementTutorialHint;
  IntShellRemoteConfig MvAlternateLetteringSecondsPauseTutorial;

  // Windows at the start of a level.
  DataShellRemoteConfig<class DialoguesPriorityData> MvDialoguesPriorityGameScreen;
  IntShellRemoteConfig MvWelcomeGiftLvl;
  BoolShellRemoteConfig MvGetGiftButtonBoolean;
  IntShellRemoteConfig MvFirstAppStorePlayMarketAuthorizationLvl;
  // Several shells use NextLevelData, but each keeps its own text and its own parsed value, so a
  // commit to one does not move the others.
  DataShellRemoteConfig<class NextLevelData> MvNextLevelAppStorePlayMarketAuthorization;
  IntShellRemoteConfig MvFirstSocialNetworkAuthorizationLvl;
  DataShellRemoteConfig<class NextLevelData> MvNextLevelSocialNetworkAuthorizationLvl;
  IntShellRemoteConfig MvCountMoneyInSocial;
  IntShellRemoteConfig MvFirstAssessmentDialogLvl;
  DataShellRemoteConfig<class NextLevelData> MvNextLevelAskingRate;
  IntShellRemoteConfig MvAssessmentDialogCoolDown;
  IntShellRemoteConfig MvMobileStoreRedirectMark;
  IntShellRemoteConfig MvFirstPromoLvl;
  DataShellRemoteConfig<class NextLevelData> MvNextLevelPromoDialogLvl;
  IntShellRemoteConfig MvPromoDuration;
  IntShellRemoteConfig MvPromoCoolDown;
  IntShellRemoteConfig MvMaxCoinsForSale;
  IntShellRemoteConfig MvPromoRefuseButtonAppearTime;

  // Gifts.
  DataShellRemoteConfig<class MvGiftListData> MvGiftList;
  // Here too the member hides its type, and "struct" is what lets the compiler find the type.
  DataShellRemoteConfig<struct MvCountryGiftData> MvCountryGiftData;
  DataShellRemoteConfig<struct MvHintCashBackSettingsData> MvHintCashBackSettingsData;

  // The kitchen and daily orders.
  TextShellRemoteConfig MvStartSessionScreen;
  IntShellRemoteConfig MvDailyOrderStartLvl;
  FloatShellRemoteConfig MvMessageSecondsPerLetter;
  IntShellRemoteConfig MvDailyOrderMessageCoolDown;
  IntShellRemoteConfig MvDailyOrderReminderShowSec;
  IntShellRemoteConfig MvDailyOrderReminderCooldownSec;
  IntShellRemoteConfig MvDailyLevelSuggestDialogStartCooldownSec;
  IntShellRemoteConfig MvDailyLevelSuggestDialogCooldownDays;
  BoolShellRemoteConfig MvDailyLevelEasyStart;
  // Neither end goes above MvDailyOrderPizzaCountData::MaxCount, whatever the remote text asks
  // for, so readers may size things for that many.
  DataShellRemoteConfig<class MvDailyOrderPizzaCountData> MvDailyOrderPizzaCount;
  // The document gives hundredths and readers get fractions: a star_1 of 20 arrives as about 0.2.
  // The three need not add up to 1, since the draw scales itself to their sum.
  DataShellRemoteConfig<class MvDailyOrderComplWeightData> MvDailyOrderComplWeight;
  // The marks are not sorted on parsing. Whoever looks for the next one has to compare them all or
  // sort a copy.
  DataShellRemoteConfig<class MvDailyOrderRefreshTimeMarksData> MvDailyOrderRefreshTimeMarks;
  // Check IsAvailable() and also that the list of variants is not empty: a minimum level of 0
  // passes the first check but leaves the list empty.
  DataShellRemoteConfig<class MvDailyOrderSkipTimeData> MvDailyOrderSkipTimeData;
  // Uses the same document type as MvDailyOrderComplWeight, but here the numbers are parts of a
  // level and not weights for a draw, so GenerateAmountStars() has no meaning for it.
  DataShellRemoteConfig<class MvDailyOrderComplWeightData> MvDailyLevelStarProgress;
  DataShellRemoteConfig<class MvDailyLevelAddStarButtonSettingsData> MvDailyLevelAddStarButtonSettingsData;
  DataShellRemoteConfig<struct MvDailyLevelDifficultyExtraSettingsData> MvDailyLevelDifficultyExtraSettingsData;
  // The seven mappings differ only in their texts. MinMaxLevel takes the end of the last range
  // from the current language in the preferences, not from the shell it is called on, so the
  // caller must pick the shell of that same language. Otherwise the starts of one language would
  // be joined to the level count of another.
  DataShellRemoteConfig<class MvDailyLevelBaseLevelMapping> MvDailyLevelBaseLevelMappingEn;
  DataShellRemoteConfig<class MvDailyLevelBaseLevelMapping> MvDailyLevelBaseLevelMappingDe;
  DataShellRemoteConfig<class MvDailyLevelBaseLevelMapping> MvDailyLevelBaseLevelMappingFr;
  DataShellRemoteConfig<class MvDailyLevelBaseLevelMapping> MvDailyLevelBaseLevelMappingEs;
  DataShellRemoteConfig<class MvDailyLevelBaseLevelMapping> MvDailyLevelBaseLevelMappingPt;
  DataShellRemoteConfig<class MvDailyLevelBaseLevelMapping> MvDailyLevelBaseLevelMappingRu;
  DataShellRemoteConfig<class MvDailyLevelBaseLevelMapping> MvDailyLevelBaseLevelMappingIt;

  // The journey.
  BoolShellRemoteConfig MvFlightBetweenCities;
  BoolShellRemoteConfig MvGrandTourChooseCity;
  BoolShellRemoteConfig MvGrandTourCongratulation;
  DataShellRemoteConfig<class MusicListData> MvMusicList;

  // Advertising.
  IntShellRemoteConfig MvBannerLevelStart;
  IntShellRemoteConfig MvInterstitialLevelStart;
  IntShellRemoteConfig MvInterstitialDelay;
  IntShellRemoteConfig MvInterstitialProb;
  IntShellRemoteConfig MvInterstitialBgDelay;
  IntShellRemoteConfig MvNoFullscreenAdsStartDelay;
  TextShellRemoteConfig MvFullscreenCompleteLevelPlacement;
  BoolShellRemoteConfig MvShowInterstitialDefaultLogicLastLevelTown;
  IntShellRemoteConfig MvRewardedOfferProb;
  IntShellRemoteConfig MvRewardedOfferProbPremium;
  IntShellRemoteConfig MvPauseStoreVideo;
  IntShellRemoteConfig MvVideoShowMoney;
  FloatShellRemoteConfig MvEcpmMultiplier;
  TextShellRemoteConfig MvAdMediationKeywords;
  DataShellRemoteConfig<class MvRewardedAdsNotAvailableLogicData> MvRewardedAdsNotAvailableLogic;

  // Level downloads.
  TextShellRemoteConfig MvLvlBuildUrl;
  IntShellRemoteConfig MvCountCacheLevels;
  IntShellRemoteConfig MvLvlBuildVersionEn;
  IntShellRemoteConfig MvLvlBuildVersionDe;
  IntShellRemoteConfig MvLvlBuildVersionFr;
  IntShellRemoteConfig MvLvlBuildVersionEs;
  IntShellRemoteConfig MvLvlBuildVersionPt;
  IntShellRemoteConfig MvLvlBuildVersionRu;
  IntShellRemoteConfig MvLvlBuildVersionIt;

  // Analytics and testing.
  BoolShellRemoteConfig MvChurnPrediction;
  BoolShellRemoteConfig MvSpendPrediction;
  // Names must match exactly, upper and lower case included. A name listed twice counts once.
  DataShellRemoteConfig<class MvAttributionEventsWhitelist> MvAttributionEventsWhitelist;

 private:
  // Borrowed pointers: the named members belong to this object and the rest to _features, so
  // nothing may be deleted through this list.
  std::vector<ShellRemoteConfig*> _shells;
  // Owns the features' shells. Each sits in its own allocation, so its address in _shells survives
  // when this vector grows.
  std::vector<std::unique_ptr<ShellRemoteConfig>> _features;
};

}  // namespace morvane::remote
