/*
 * Maps the accessors to keys in the store. Keyed builds the keys that contain a language, town,
 * version or name, and MovedDate reads dates that older saves kept elsewhere. The two languages
 * are the only values held in memory; InitializedLanguage loads them, and the current one goes
 * into many keys. After a change of language the same call therefore reads and writes a different
 * entry, while the entries of the former language stay in the store.
 */
#include "frame/storage/prefs.h"

#include "analytics/reports/user_properties.h"
#include "engine/host/device.h"
#include "engine/util/clock.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/util/common_util.h"
#include "puzzle/levels/levels_load_server.h"

namespace morvane::frame {
namespace {

// A value whose key is made of several pieces. The pattern places them; the accessors pass them in its order.
template <class T>
struct Keyed {
  template <class... Pieces>
  std::string Key(const Pieces&... pieces) const {
    // The pattern is a member and not a literal, so fmt can check it only at run time: a pattern
    // with more places than pieces throws. Pieces are joined without separators of their own, so
    // country 1, town 23 and a language written as En give `1_currentLevelCountry23En`.
    return fmt::format(fmt::runtime(pattern), pieces...);
  }

  template <class... Pieces>
  T Get(const Pieces&... pieces) const {
    return Storage::Read<T>(Key(pieces...), defaultValue);
  }

  template <class... Pieces>
  void Set(const T& value, const Pieces&... pieces) const {
    Storage::Write<T>(Key(pieces...), value);
  }

  std::string_view pattern;
  // The type's empty value unless the pattern names another, as the build version does with -1.
  T defaultValue{};
};

// By language.
constexpr Keyed<int> kCurrentLevel{"_currentLevel{}"};
// By country, town and language.
constexpr Keyed<int> kTownLevel{"{}_currentLevelCountry{}{}"};
constexpr Keyed<bool> kTownFirstGame{"{}_countryFirstGame{}{}", true};
constexpr Keyed<int> kBuildVersion{"{}_mvLvlBuildVersion{}{}", -1};
// By country, town, language and build version.
const Keyed<std::string> kPizza{"{}_pizza{}{}{}"};
const Keyed<std::string> kLevelState{"{}_levelState{}{}{}"};
const Keyed<std::string> kDictionaryBook{"{}_dictionaryBook{}{}{}"};
// By level and build version.
constexpr Keyed<int> kSecondsPlayed{"_playingLevelTime{}{}"};
// By a name or an id.
const Keyed<std::string> kBadWord{"_badWord_{}"};
constexpr Keyed<bool> kTutorialDialog{"_tutorialDialog:{}", true};
constexpr Keyed<bool> kActivateDialog{"_activateDialog:{}"};
constexpr Keyed<float> kAchievement{"achievement.progress.{}"};
constexpr Keyed<int> kWheelSector{"_wheelFortuneSector:{}"};
constexpr Keyed<bool> kRetention{"_retention{}"};
constexpr Keyed<bool> kAttributionReport{"_reportEventOnlyAttribution_{}"};
constexpr Keyed<bool> kEventsReport{"_reportEventOnlyEventsAnalytics_{}"};

// Older saves hold this date as text under another key; it moves when it is first read.
struct MovedDate {
  DateTime Get() const;
  void Set(DateTime time) const { Storage::SetDateTime(key, time); }

  // Must differ from `key`, or Get would delete the date it had just written.
  std::string_view legacyKey;
  std::string_view key;
};

// Can write although it is const. A legacy text is parsed by the rules of the device's language
// and stored under the new key. One that cannot be parsed is dropped, and the result is then
// whatever the new key holds, or an empty DateTime.
DateTime MovedDate::Get() const {
  if (Storage::HasKey(legacyKey)) {
    if (const auto time = DateTime::ParseLocal(Storage::GetString(legacyKey, ""), device::SystemLanguage())) Set(*time);
    // Deleted only after the new value is written, so an interruption between the two leaves the
    // old text to be moved next time.
    Storage::DeleteKey(legacyKey);
  }
  return Storage::Read(key, DateTime());
}

constexpr MovedDate kPromoStart{"_promo", "_currentDateTimeStarPromo"};
constexpr MovedDate kBeggarTime{"_beggarDateTime", "_beggarDateTimeKey"};
constexpr MovedDate kVideoTime{"_videoTimeNew", "_videoTimeNewKey"};
constexpr MovedDate kRetentionStart{"_startRetention", "_startRetentionKey"};

constexpr std::string_view kLanguageKey = "_currentLanguage";
constexpr std::string_view kApplicationLanguageKey = "_languageApplication";
constexpr std::string_view kPlayerIdKey = "_uniqueIdPlayer";
constexpr std::string_view kBonusWordsKey = "_countBonusWords";
constexpr std::string_view kLegacyBonusWordsKey = "_noteBookListNew";
constexpr std::string_view kCacheIdsKey = "_cahseIds";
constexpr std::string_view kWheelStartKey = "_wheelFortuneDateTimeStart";

// Only the enum's name is lowered, so a match needs the device to report its language in lower
// case. A language outside kLanguages gives English.
Language DeviceLanguage() {
  for (const Language language : kLanguages) {
    if (strings::ToLower(ToString(language)) == device::SystemLanguage()) return language;
  }
  return Language::En;
}

// The result is written back even when it came from the fallback. That is what fixes the device's
// language at the first start: later calls find the stored name and ignore `otherwise`. A stored
// name that does not parse is replaced in the same way.
Language StoredLanguageOr(std::string_view key, Language otherwise) {
  const Language language = ParseEnum<Language>(Storage::GetString(key, "")).value_or(otherwise);
  Storage::SetString(key, ToString(language));
  return language;
}

}  // namespace

void Prefs::InitializedLanguage() {
  _languageApplication = StoredLanguageOr(kApplicationLanguageKey, DeviceLanguage());
  // Has to follow the line above, whose result is the fallback here. On a first start both
  // languages are therefore equal; later SetCurrentLanguage changes only this one.
  _language = StoredLanguageOr(kLanguageKey, _languageApplication);
}

void Prefs::SetCurrentLanguage(Language language) {
  // The member is what the keys are built from and the store is what the next start reads, so both
  // must change together.
  _language = language;
  Storage::SetString(kLanguageKey, ToString(language));
}

// Const, yet the first call writes: it stores a new GUID, and later calls return that one for as
// long as the key exists.
std::string Prefs::UniqueIdPlayer() const {
  if (!Storage::HasKey(kPlayerIdKey)) Storage::SetString(kPlayerIdKey, UniqueGuid::NewGuid());
  return Storage::GetString(kPlayerIdKey, "");
}

void Prefs::SetCurrentLevel(int level) {
  analytics::RupLevelUserProperty::Send();  // It reports the level being left.
  SetCurrentLevel(_language, level);
  // The service is looked up at each call and may be absent; the level is then stored without
  // starting a download.
  if (auto* downloads = Services().Find<puzzle::LevelsLoadServer>()) downloads->LoadingLevelsIfNeed(level);
}

int Prefs::GetCurrentLevel(Language language) const { return kCurrentLevel.Get(ToString(language)); }
void Prefs::SetCurrentLevel(Language language, int level) { kCurrentLevel.Set(level, ToString(language)); }

int Prefs::GetCurrentLevelTown(int idCountry, int idTown) const {
  return kTownLevel.Get(idCountry, idTown, ToString(_language));
}

void Prefs::SetCurrentLevelTown(int idCountry, int idTown, int level) {
  kTownLevel.Set(level, idCountry, idTown, ToString(_language));
}

bool Prefs::GetTownLevelFirstGame(int idCountry, int idTown) const {
  return kTownFirstGame.Get(idCountry, idTown, ToString(_language));
}

void Prefs::SetTownLevelFirstGame(int idCountry, int idTown, bool firstGame) {
  kTownFirstGame.Set(firstGame, idCountry, idTown, ToString(_language));
}

int Prefs::GetMvLvlBuildVersion(int idCountry, int idTown) const {
  return GetMvLvlBuildVersion(idCountry, idTown, _language);
}

// Lets a caller ask about a language that is not in play. The setter has no such overload and
// writes for the current language.
int Prefs::GetMvLvlBuildVersion(int idCountry, int idTown, Language language) const {
  return kBuildVersion.Get(idCountry, idTown, ToString(language));
}

// Only the number changes. Entries saved under the previous version are neither moved nor deleted,
// and they are found again only by passing that version.
void Prefs::SetMvLvlBuildVersion(int idCountry, int idTown, int version) {
  kBuildVersion.Set(version, idCountry, idTown, ToString(_language));
}

// The version is the last piece of the key, so a value saved under version 4 is not found under
// version 5, which gives the empty default. The level state and the dictionary book work the same
// way.
std::string Prefs::GetPizza(int idCountry, int idTown, int version) const {
  return kPizza.Get(idCountry, idTown, ToString(_language), version);
}

void Prefs::SetPizza(int idCountry, int idTown, int version, std::string_view pizza) {
  kPizza.Set(std::string(pizza), idCountry, idTown, ToString(_language), version);
}

std::string Prefs::GetLevelState(int idCountry, int idTown, int version) const {
  return kLevelState.Get(idCountry, idTown, ToString(_language), version);
}

void Prefs::SetLevelState(int idCountry, int idTown, int version, std::string_view state) {
  kLevelState.Set(std::string(state), idCountry, idTown, ToString(_language), version);
}

std::string Prefs::GetDictionaryBook(int idCountry, int idTown, int version) const {
  return kDictionaryBook.Get(idCountry, idTown, ToString(_language), version);
}

void Prefs::DeleteDictionaryBook(int idCountry, int idTown, int version) {
  // The pieces must come in the same order as in GetDictionaryBook, or another key would be
  // deleted.
  Storage::DeleteKey(kDictionaryBook.Key(idCountry, idTown, ToString(_language), version));
}

// The pattern adds no language or town, so levels are told apart only by what `levelKey` contains.
int Prefs::CountSecondsGame(std::string_view levelKey, int version) const {
  return kSecondsPlayed.Get(levelKey, version);
}
void Prefs::SetCountSecondsGame(std::string_view levelKey, int version, int seconds) {
  // The value goes first and the key's pieces after it. Version and seconds are both ints, so the
  // compiler would not notice them swapped.
  kSecondsPlayed.Set(seconds, levelKey, version);
}

// Not const, because it may convert an older save: the stored list of words is replaced by its
// length, so a list of three words becomes 3. The list is deleted once the count is written, and
// later calls go straight to the count.
int Prefs::CountBonusWords() {
  if (Storage::HasKey(kLegacyBonusWordsKey)) {
    SetCountBonusWords(static_cast<int>(CommonUtil::StringToList(Storage::GetString(kLegacyBonusWordsKey, "")).size()));
    Storage::DeleteKey(kLegacyBonusWordsKey);
  }
  return Storage::GetInt(kBonusWordsKey, -1);
}

void Prefs::SetCountBonusWords(int count) { Storage::SetInt(kBonusWordsKey, count); }

// The presence of the key is the whole answer; the value stored under it is not read.
bool Prefs::IsBadWord(std::string_view word) const { return Storage::HasKey(kBadWord.Key(word)); }
void Prefs::SetBadWord(std::string_view word) { kBadWord.Set("", word); }

DateTime Prefs::CurrentDateTimeStarPromo() const { return kPromoStart.Get(); }
void Prefs::SetCurrentDateTimeStarPromo(DateTime time) { kPromoStart.Set(time); }

DateTime Prefs::BeggarDateTime() const { return kBeggarTime.Get(); }
void Prefs::SetBeggarDateTime(DateTime time) { kBeggarTime.Set(time); }

bool Prefs::IsActivityTutorialDialog(std::string_view typeName) const { return kTutorialDialog.Get(typeName); }
void Prefs::SetActivityTutorialDialog(std::string_view typeName, bool active) { kTutorialDialog.Set(active, typeName); }

// Goes around Keyed::Get because the default is the caller's and not the pattern's. Once
// SetActivateDialog has stored a value, either true or false, `defaultValue` no longer matters.
bool Prefs::IsActivateDialog(std::string_view key, bool defaultValue) const {
  return Storage::GetBool(kActivateDialog.Key(key), defaultValue);
}

void Prefs::SetActivateDialog(std::string_view key, bool active) { kActivateDialog.Set(active, key); }

std::vector<std::string> Prefs::CacheIds() const {
  return CommonUtil::StringToList(Storage::GetString(kCacheIdsKey, ""));
}
// Replaces the whole list, which is one string in the store. To add an id, a caller reads the
// list, extends it and sets it again.
void Prefs::SetCacheIds(const std::vector<std::string>& ids) {
  Storage::SetString(kCacheIdsKey, CommonUtil::ListToString(ids));
}

float Prefs::GetProgressAchievement(std::string_view id) const { return kAchievement.Get(id); }
void Prefs::SetProgressAchievement(std::string_view id, float progress) { kAchievement.Set(progress, id); }

int Prefs::GetWheelFortuneSector(int sectorId) const { return kWheelSector.Get(sectorId); }
void Prefs::SetWheelFortuneSector(int sectorId, int step) { kWheelSector.Set(step, sectorId); }

DateTime Prefs::WheelFortuneDateTimeStart() const { return Storage::Read(kWheelStartKey, DateTime()); }
// Date() drops the time of day, so starts at 09:00 and 18:45 on one day store the same value.
void Prefs::SetWheelFortuneDateTimeStart(DateTime time) { Storage::SetDateTime(kWheelStartKey, time.Date()); }

DateTime Prefs::VideoTime() const { return kVideoTime.Get(); }
void Prefs::SetVideoTime(DateTime time) { kVideoTime.Set(time); }

DateTime Prefs::StartRetention() const {
  const DateTime start = kRetentionStart.Get();
  // The empty DateTime stands for nothing stored. The present time is returned but not saved, so
  // the start keeps moving with each call until SetStartRetention fixes it.
  return start == DateTime() ? Clock::Now() : start;
}

void Prefs::SetStartRetention(DateTime time) { kRetentionStart.Set(time); }

bool Prefs::IsRetention(std::string_view dayKey) const { return kRetention.Get(dayKey); }
void Prefs::SetRetention(std::string_view dayKey, bool sent) { kRetention.Set(sent, dayKey); }

bool Prefs::HasReportEventOnlyAttribution(std::string_view eventName) const {
  return kAttributionReport.Get(eventName);
}
void Prefs::SetReportEventOnlyAttribution(std::string_view eventName, bool sent) {
  kAttributionReport.Set(sent, eventName);
}

// Has its own pattern, apart from the attribution reports, so one event name can be marked as sent
// in one place and still be pending in the other.
bool Prefs::HasReportEventOnlyEventsAnalytics(std::string_view eventName) const { return kEventsReport.Get(eventName); }
void Prefs::SetReportEventOnlyEventsAnalytics(std::string_view eventName, bool sent) {
  kEventsReport.Set(sent, eventName);
}

}  // namespace morvane::frame
