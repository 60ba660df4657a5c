/*
 * Writes the player's profile to the analytics backends, one small sender per property or group of
 * related ones. Values come from the preferences, the game settings and the session manager at the
 * time of the call, or from the caller. The local helpers pass them to the analytics manager,
 * either as a value that is set or as an amount to add. Only the install source is also stored
 * locally, and that stored value decides whether later conversion data still counts.
 */
#include "analytics/reports/user_properties.h"

#include "analytics/core/analytics_helper_manager.h"
#include "analytics/core/analytics_manager.h"
#include "engine/host/device.h"
#include "engine/io/json.h"
#include "engine/util/clock.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"

namespace morvane::analytics {
namespace {

using frame::Prefs;

constexpr int kDolphinSpend = 50;
constexpr int kWhaleSpend = 200;

void Set(const std::string& key, const std::string& value) { AnalyticsManager::Instance().SetUserProperty(key, value); }
void Set(const std::string& key, int value) { AnalyticsManager::Instance().SetUserProperty(key, value); }
// A bool given straight to Set would pick the int overload, so it is first turned into the text
// that ReportValue makes of it.
void SetFlag(const std::string& key, bool value) { Set(key, ReportValue(value).text); }
// Sends a change, not a total: calling twice for one purchase counts it twice.
void Add(const std::string& key, int delta) { AnalyticsManager::Instance().SetUserPropertyDelta(key, delta); }

frame::LocaleData& Counters() { return frame::GameSettings::Instance().LocaleData; }

// The highest threshold is tested first, and each bound belongs to the upper group: 200 is a
// Whale, 199 and 50 are Dolphins, 49 is a Minnow, and 0 gives None.
const char* PurchaserType(int moneySpent) {
  if (moneySpent >= kWhaleSpend) return "Whale";
  if (moneySpent >= kDolphinSpend) return "Dolphin";
  return moneySpent > 0 ? "Minnow" : "None";
}

std::string SmartCheck(const Json& data, std::string_view key, std::string_view otherwise) {
  const std::string text = data[key].Text();
  return text.empty() ? std::string(otherwise) : text;
}

}  // namespace

void RupLevelUserProperty::Send() { Set("level", Prefs::Instance().CurrentLevel()); }
void RupCoinsUserProperty::Send() { Set("coins", Counters().CoinsData.Amount()); }
void HintUserProperty::Send() { Set("hint", Counters().HintLetterData.Amount()); }
void HintLightningUserProperty::Send() { Set("hint_lightning", Counters().HintLightningData.Amount()); }
void HintPointerUserProperty::Send() { Set("hint_pointer", Counters().HintPointerData.Amount()); }
void SpinsUserProperty::Send() { Set("spins", Counters().AvailableFreeSpinsData.Amount()); }
void ExtraWordsUserProperty::Send() { Set("extra_words", Prefs::Instance().CountBonusWords()); }
void SkillPointsTotalAmountUserProperty::Send(int amount) { Set("skill_points_total_amount", amount); }
void CollectionPicturesUserProperty::Send(int amount) { Set("collection_pictures", amount); }
void DailyCompleteLevelsUserProperty::Send() {
  Set("daily_complete_levels", frame::GameSettings::Instance().LocaleDataBase.CompletedDailyLevelsCount.Value());
}

void RupDaysUserProperty::Send() { Set("days", (Clock::Now() - Prefs::Instance().StartRetention()).Days()); }

void SessionUserProperties::Send() {
  const auto& sessions = frame::SessionManager::Instance();
  // The average is cut to whole minutes before the lifetime is built from it: 150 seconds over 10
  // sessions sends 2 and 20. The product is taken in 64 bits.
  const int minutes = static_cast<int>(sessions.AvgDuration() / 60);
  Set("avg_session_len", minutes);
  Set("sessions_number", sessions.CountSessions());
  Set("total_lifetime", static_cast<int>(int64_t{minutes} * sessions.CountSessions()));
}

void RupMusicUserProperty::Send() { SetFlag("music", Counters().AudioData.MusicData.Value()); }
void RupSoundUserProperty::Send() { SetFlag("sound", Counters().AudioData.SoundData.Value()); }

void RupLangUserProperty::Send() {
  Set("locale", device::SystemLanguageName());
  Set("lang", Prefs::Instance().CurrentLanguageToString());
}

// Premium is the reverse of the stored value: true while advertising is not active.
void RupPremiumUserProperty::Send() { SetFlag("premium", !Counters().ActivityAdsData.IsActivityAds()); }
void RupPurchaserTypeUserProperty::Send() { Set("purchaser_type", PurchaserType(Prefs::Instance().MoneySpent())); }
void RupPurchasesCountUserPropertyDelta::Send(int count) { Add("purchases_count", count); }
void RupPurchasesAmountUserPropertyDelta::Send(int price) { Add("purchases_amount", price); }
void RupSawRewardedVideoUserPropertyDelta::Send() { Add("saw_rewarded_video", 1); }
void AdMediationKeywordsUserProperty::Send(const std::string& keywords) { Set("adMediation_keywords", keywords); }

void UniqueIdPlayerUserProperty::Send() { Set("uniqueIdPlayer", Prefs::Instance().UniqueIdPlayer()); }
void PlayServicesUserProperty::Send(bool signedIn) { Set("play_services", signedIn ? "yes" : "no"); }

void RupSocialNetworkAndSocialIdUserProperty::Send(const std::string& networkCode, const std::string& userId) {
  const bool loggedIn = !userId.empty();
  // The id also goes under the network's own key. With nobody logged in that key is left alone,
  // while the two general properties become "none".
  if (loggedIn) Set(networkCode, userId);
  Set("social_network", loggedIn ? networkCode : "none");
  Set("social_id", loggedIn ? userId : "none");
}

void ProfileAnalyticsDeviceIdUserProperty::Send(const std::string& id, Action callback) {
  Set("am_device_id", id);
  // Captures copies of the id and the callback, so it does not depend on the caller's variables
  // when it runs from the queue.
  const auto tellCrashReporter = [id, callback] {
    platform::Analytics().crashes->SetCustomKey("am_device_id", id);
    platform::Analytics().crashes->SetUserId(id);
    Call(callback);
  };
  AnalyticsHelperManager::Instance().Enqueue({SendType::EventsAnalytics, tellCrashReporter});
}

void RupConversionDataUserProperty::SendFirstInit() {
  // "unknown" is sent but not stored, so conversion data that arrives later can still replace it.
  if (Prefs::Instance().MediaSourceValue().empty()) Set("media_source", "unknown");
}

void RupConversionDataUserProperty::Send(const Json& conversionData) {
  // Data without a status is ignored and stores nothing, so a later call can still succeed.
  if (!conversionData.Has("af_status") || !Prefs::Instance().MediaSourceValue().empty()) return;

  const std::string status = conversionData["af_status"].Text();
  // "Organic" is kept as it is, and a status such as "Error" becomes "unknown.Error". For
  // "Non-organic" this first value is replaced below by the named media source, and the campaign
  // and agency are sent too.
  std::string source = status == "Organic" ? status : "unknown." + status;
  if (status == "Non-organic") {
    source = SmartCheck(conversionData, "media_source", "empty");
    Set("campaign", SmartCheck(conversionData, "campaign", "empty"));
    Set("agency", SmartCheck(conversionData, "agency", "adMediation"));
  }
  Set("media_source", source);
  // The source is not empty on any path, since a blank media source becomes "empty". Storing it is
  // what makes later calls return early.
  Prefs::Instance().SetMediaSourceValue(source);
}

}  // namespace morvane::analytics
