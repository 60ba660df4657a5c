#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/localization/language.h"
#include "frame/registry/singleton.h"
#include "frame/storage/stored_property.h"

namespace morvane::frame {

// The player's progress, settings and one-time flags, so that no caller spells a key. The keys are the saved format:
// they stay as they are, misspellings included. What is kept per language follows a change of language at once.
// Each STORED_PROPERTY(type, Name, key, default) is a pair `Name()` and `SetName(value)`.
class Prefs : public Singleton<Prefs> {
 public:
  using Language = frame::Language;

  // The device's language is taken at the first start and never again.
  Language LanguageApplication() const { return _languageApplication; }
  Language CurrentLanguage() const { return _language; }
  void SetCurrentLanguage(Language language);
  std::string CurrentLanguageToString() const { return ToString(_language); }
  // Reads both languages from the store again.
  void InitializedLanguage();

  // Identity and the first start. The id is made when it is first asked for.
  std::string UniqueIdPlayer() const;
  STORED_PROPERTY(bool, FirstLoading, "_firstLoading", true)
  STORED_PROPERTY(DateTime, DateFirstLoad, "_dateFirstLoad", {})
  STORED_PROPERTY(int64_t, VersionSave, "_versionSave", 0)
  STORED_PROPERTY(std::string, SessionCode, "_sessionCode", "_sessionCode")
  STORED_PROPERTY(bool, NewInstall, "_newInstall", true)
  STORED_PROPERTY(bool, IsDeviceInfoSend, "_deviceInfoSendKey", true)
  STORED_PROPERTY(std::string, MediaSourceValue, "_mediaSourceKey", "")
  STORED_PROPERTY(std::string, SessionsData, "_sessionsDateKey", "")
  STORED_PROPERTY(bool, IsForceUpdateRcState, "_forceUpdateRCState", false)

  // The global level in play, from 0. Setting it also reports it and fetches the coming levels.
  int CurrentLevel() const { return GetCurrentLevel(_language); }
  void SetCurrentLevel(int level);
  // The same for any language, and nothing else happens.
  int GetCurrentLevel(Language language) const;
  void SetCurrentLevel(Language language, int level);

  // Per town. The level in progress is stored under the build version of its level set, which is -1 without one.
  int GetCurrentLevelTown(int idCountry, int idTown) const;
  void SetCurrentLevelTown(int idCountry, int idTown, int level);
  bool GetTownLevelFirstGame(int idCountry, int idTown) const;
  void SetTownLevelFirstGame(int idCountry, int idTown, bool firstGame);
  int GetMvLvlBuildVersion(int idCountry, int idTown) const;
  int GetMvLvlBuildVersion(int idCountry, int idTown, Language language) const;
  void SetMvLvlBuildVersion(int idCountry, int idTown, int version);
  std::string GetPizza(int idCountry, int idTown, int version) const;
  void SetPizza(int idCountry, int idTown, int version, std::string_view pizza);
  std::string GetLevelState(int idCountry, int idTown, int version) const;
  void SetLevelState(int idCountry, int idTown, int version, std::string_view state);
  std::string GetDictionaryBook(int idCountry, int idTown, int version) const;
  void DeleteDictionaryBook(int idCountry, int idTown, int version);
  // The level's key is `Town::DescriptionLevel`.
  int CountSecondsGame(std::string_view levelKey, int version) const;
  void SetCountSecondsGame(std::string_view levelKey, int version, int seconds);

  // Countries, the grand tour and daily levels. An "adward" is a finished country's award.
  STORED_PROPERTY(std::string, LevelsForGrandTour, "_levelsForGrandTour", "")
  STORED_PROPERTY(int, AdwardsLastId, InLanguage("_adwardsLastId"), -1)
  STORED_PROPERTY(int, CurrentAdwardShowId, InLanguage("_currentAdwardShowId"), -1)
  STORED_PROPERTY(int, PackCompleteId, "_packComplete", -1)
  STORED_PROPERTY(int, IndexDailyLevel, InLanguage("_indexDailyLevel:"), -1)
  STORED_PROPERTY(std::string, IndexDailyLevels, InLanguage("_indexDailyLevels:"), "")

  // Words and the book. The count of bonus words is -1 until it is first set.
  int CountBonusWords();
  void SetCountBonusWords(int count);
  bool IsBadWord(std::string_view word) const;
  void SetBadWord(std::string_view word);
  STORED_PROPERTY(std::string, WordsBook, InLanguage("_dictionaryBook:"), "")
  STORED_PROPERTY(int, CountFoundWords, "_countFoundWords", 0)
  STORED_PROPERTY(bool, IsTransformationCurrentLevelToCountFoundWords, "_isTransformationCurrentLevelToCountFoundWords",
                  false)
  STORED_PROPERTY(bool, BookTutorialFindBonusWordActivity, "_bookTutorialFindBonusWordActivity", true)
  STORED_PROPERTY(bool, IsTutorialInfoWordGameScreen, "_isTutorialInfoWordGameScreen", true)

  // The store and its offers.
  DateTime CurrentDateTimeStarPromo() const;
  void SetCurrentDateTimeStarPromo(DateTime time);
  STORED_PROPERTY(int, ShareCurrentStep, "_shareCurrentStep", 0)
  STORED_PROPERTY(int, MaxPaymentIndex, "_maxPayMentIndex", -1)
  STORED_PROPERTY(int, CountNotBuyAction, "_countNotBuyAction", 0)
  STORED_PROPERTY(bool, IsBuy, "_isBuy", false)
  STORED_PROPERTY(bool, PromoActivity, "_promoActivity", false)
  STORED_PROPERTY(int, MoneySpent, "_moneySpent", 0)
  STORED_PROPERTY(int, PaymentCount, "_paymentCount", 0)
  STORED_PROPERTY(int, CountShowStarterPack, "_countShowStarterPack", 0)

  // Windows. The "beggar" asks for a rating; a tutorial is active until it has been shown.
  DateTime BeggarDateTime() const;
  void SetBeggarDateTime(DateTime time);
  bool IsActivityTutorialDialog(std::string_view typeName) const;
  void SetActivityTutorialDialog(std::string_view typeName, bool active);
  bool IsActivateDialog(std::string_view key, bool defaultValue) const;
  void SetActivateDialog(std::string_view key, bool active);
  STORED_PROPERTY(bool, BeggarDialogShow, "_beggarDialogShow", true)
  STORED_PROPERTY(int, CountShowBeggar, "_countShowBeggar", 0)
  STORED_PROPERTY(bool, IsActivitySocialNetworkDialog, "_isActivitySocialNetworkDialog", true)
  STORED_PROPERTY(bool, IsActivityCloudDialog, "_isActivityCloudDialog", true)
  STORED_PROPERTY(bool, IsShowedFirstTimeVisitor, "_isShowedFirstTimeVisitor", false)

  // Signing in. The cache ids name the profile pictures on disk; InSocial is set once its reward was given.
  std::vector<std::string> CacheIds() const;
  void SetCacheIds(const std::vector<std::string>& ids);
  float GetProgressAchievement(std::string_view id) const;
  void SetProgressAchievement(std::string_view id, float progress);
  STORED_PROPERTY(bool, IsSocialIn, "_isSocialIn", false)
  STORED_PROPERTY(bool, InSocial, "_inSocial", false)

  // Controls.
  STORED_PROPERTY(bool, VibrationActivity, "_vibrationActivity", true)
  STORED_PROPERTY(bool, ClickSelectionModeIsOn, "_clickSelectionMode", true)
  STORED_PROPERTY(bool, ClickSelectionModeTutorialButtonPushed, "_clickSelectionModeTutorialButton", false)
  STORED_PROPERTY(bool, ClickSelectionModeCheckButtonPushed, "_clickSelectionModeCheckButton", false)

  // The wheel of fortune. Its start keeps only the date.
  int GetWheelFortuneSector(int sectorId) const;
  void SetWheelFortuneSector(int sectorId, int step);
  DateTime WheelFortuneDateTimeStart() const;
  void SetWheelFortuneDateTimeStart(DateTime time);
  STORED_PROPERTY(int, WheelFortuneDateIndexDay, "_wheelFortuneDateIndexDay", 0)
  STORED_PROPERTY(bool, WheelFortuneJackpotTitleActivity, "_wheelFortuneJackpotTitleActivity", false)
  STORED_PROPERTY(bool, WheelFortuneJackPotIsAvailable, "_wheelFortuneJackpotIsAvailable", false)
  STORED_PROPERTY(int, CurrentStepWheelFortune, "_currentStepWheelFortune", 0)
  STORED_PROPERTY(bool, IsWheelOfFortuneSpinned, "_isWheelOfFortuneSpinnedKey", false)

  // Advertising.
  DateTime VideoTime() const;
  void SetVideoTime(DateTime time);
  STORED_PROPERTY(DateTime, NativeAdsLastShowDateTime, "_nativeAdsLastShowDateTime", {})
  STORED_PROPERTY(std::string, AdMediationKeywordsState, "_adMediationKeywordsState", "")

  // Reports that are sent once. Until a start of retention is stored, it is the time of asking.
  DateTime StartRetention() const;
  void SetStartRetention(DateTime time);
  bool IsRetention(std::string_view dayKey) const;
  void SetRetention(std::string_view dayKey, bool sent = true);
  bool HasReportEventOnlyAttribution(std::string_view eventName) const;
  void SetReportEventOnlyAttribution(std::string_view eventName, bool sent = true);
  bool HasReportEventOnlyEventsAnalytics(std::string_view eventName) const;
  void SetReportEventOnlyEventsAnalytics(std::string_view eventName, bool sent = true);
  STORED_PROPERTY(int, RetentionMechanicFailRepeatNumber, "_retentionMechanicFailRepeatNumber", -1)

 private:
  friend Singleton;
  Prefs() { InitializedLanguage(); }

  std::string InLanguage(std::string_view key) const { return std::string(key) + CurrentLanguageToString(); }

  Language _language = Language::En;
  Language _languageApplication = Language::En;
};

}  // namespace morvane::frame
