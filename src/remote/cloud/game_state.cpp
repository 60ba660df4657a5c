/*
 * Turns the player's progress into one text of key and value pairs, and back. The value getters
 * read the live stores for the local snapshot and `_parsed` for one built from a text. A text
 * first passes FixDataIfNeed, which rewrites older layouts as current pairs; Reader then fills
 * `_parsed`, and a single value that does not parse makes the snapshot invalid. UpdateCurrentGame
 * carries a snapshot into the live stores. Features take part through sections and listeners,
 * which must be registered before a snapshot is written or applied, or their share is left out.
 */
#include "remote/cloud/game_state.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/util/date_time.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/found_words.h"

namespace morvane::remote {
namespace {

using frame::Language;
using Type = GameState::TypeValue;

// Indexed by TypeValue, so the order must match the enum: Spins is 10 and gives "SK". Saved texts
// contain these keys; under a changed key an old value is no longer found and its default stays.
constexpr std::array<std::string_view, 16> kKeys{"TK",    "VSK",  "CK", "AHK", "AHLK", "AHPK",  "AK",   "ASPK",
                                                 "CISPK", "MSPK", "SK", "FWK", "BWK",  "APFCK", "PFCK", "TR"};

constexpr std::string_view Key(Type type) { return kKeys[static_cast<size_t>(type)]; }

frame::LocaleData& Live() { return frame::GameSettings::Instance().LocaleData; }
frame::Prefs& LivePrefs() { return frame::Prefs::Instance(); }

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Languages count too, because level pairs use the language's name as their key and a text may
// begin with one.
bool IsKeyOrLanguage(std::string_view element) {
  for (const std::string_view key : kKeys) {
    if (element == key) return true;
  }
  for (const Language language : frame::kLanguages) {
    if (element == frame::ToString(language)) return true;
  }
  return false;
}

// Key and value elements, each followed by ";".
class Elements {
 public:
  // Neither half may contain ";": nothing is escaped, and Reader would pair up all later elements
  // wrongly.
  void Add(std::string_view key, std::string_view value) { _text.append(key).append(";").append(value).append(";"); }
  void Add(Type type, std::string_view value) { Add(Key(type), value); }
  void Add(Type type, int64_t value) { Add(Key(type), std::to_string(value)); }
  // Language and level, pairwise from `first`, while both halves of a pair are there.
  void AddLevels(const std::vector<std::string>& parts, size_t first) {
    // A last element without a partner is dropped.
    for (size_t at = first; at + 1 < parts.size(); at += 2) Add(parts[at], parts[at + 1]);
  }
  // Moves the text out, so it can be called only on an object given up with std::move.
  std::string Text() && { return std::move(_text); }

 private:
  std::string _text;
};

// The old numbered layouts: which value each element after the tag holds, the last one being the levels.
struct OldLayout {
  std::string_view tag;
  // Must list the types in the order of the old text's elements, since FromNumbered matches them
  // by position alone.
  std::vector<Type> values;
};

const std::array<OldLayout, 3>& OldLayouts() {
  static const std::array<OldLayout, 3> layouts{{
      {"v.1", {Type::Tics, Type::VersionSave, Type::Coins, Type::IsActivityAds}},
      {"v.2",
       {Type::Tics, Type::VersionSave, Type::Coins, Type::AmountHint, Type::AmountHintLightning, Type::IsActivityAds}},
      {"v.3",
       {Type::Tics, Type::VersionSave, Type::Coins, Type::AmountHint, Type::AmountHintLightning,
        Type::AmountHintPointer, Type::IsActivityAds}},
  }};
  return layouts;
}

std::optional<std::string> FromNumbered(const OldLayout& layout, const std::vector<std::string>& parts) {
  // The tag takes index 0, so the levels come right after the values. "v.1" has 4 values at 1 to 4
  // and its levels at 5, and a text with fewer than 6 elements is refused.
  const size_t levelsAt = layout.values.size() + 1;
  if (parts.size() <= levelsAt) return std::nullopt;
  Elements elements;
  for (size_t i = 0; i < layout.values.size(); ++i) elements.Add(layout.values[i], parts[i + 1]);
  // The levels share one element, in which languages and levels alternate, split by ":".
  elements.AddLevels(strings::Split(parts[levelsAt], ':'), 0);
  return std::move(elements).Text();
}

// The first layout had no version: coins, something unused, the ads as a number, then the levels.
std::optional<std::string> FromHeaderless(const std::vector<std::string>& parts) {
  constexpr size_t kAds = 3;
  if (parts.size() <= kAds) return std::nullopt;
  const std::optional<int> ads = strings::ParseInt(parts[kAds]);
  if (!ads) return std::nullopt;
  Elements elements;
  // This layout has neither a first day nor a version, so the earliest day and version 0 stand in
  // for them.
  elements.Add(Type::Tics, GameState::MinTicks());
  elements.Add(Type::VersionSave, "0");
  elements.Add(Type::Coins, parts[1]);
  // The number 1 becomes "True" and any other number "False". "h;50;0;1;" thus gives coins 50 with
  // the ads on.
  elements.Add(Type::IsActivityAds, BoolText(*ads == 1));
  elements.AddLevels(parts, kAds + 1);
  return std::move(elements).Text();
}

// Reads a text's values in their order, and stops at the first that does not parse.
class Reader {
 public:
  explicit Reader(std::string_view text) {
    const std::vector<std::string> parts = strings::Split(text, ';');
    // "TK;5;CK;7;" gives TK the value 5 and CK the value 7. An element left without a partner is
    // ignored, and of a repeated key the last value wins.
    for (size_t at = 0; at + 1 < parts.size(); at += 2) _items[parts[at]] = parts[at + 1];
  }

  bool Failed() const { return _failed; }

  template <class T>
  void Read(std::string_view key, T& value) {
    if (_failed) return;
    const auto found = _items.find(std::string(key));
    // A missing key is no failure: the caller's value stays as it was, which is how Parse's
    // defaults survive and how texts without the newer keys remain readable.
    if (found == _items.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
      value = found->second;
    } else {
      const auto parsed = Parse<T>(found->second);
      if (parsed) value = *parsed;
      // Once set, this stays set, and the later reads do nothing. The value that failed keeps what
      // it had before.
      _failed = !parsed;
    }
  }
  template <class T>
  void Read(Type type, T& value) {
    Read(Key(type), value);
  }
  bool Has(std::string_view key) const { return _items.contains(std::string(key)); }

 private:
  template <class T>
  static std::optional<T> Parse(std::string_view text) {
    // A further value type needs its own branch here; strings are handled in Read and do not come
    // this way.
    if constexpr (std::is_same_v<T, bool>) return strings::ParseBool(text);
    if constexpr (std::is_same_v<T, int64_t>) return strings::ParseLong(text);
    if constexpr (std::is_same_v<T, int>) return strings::ParseInt(text);
  }

  std::map<std::string, std::string> _items;
  bool _failed = false;
};

// A list inside a function is built at its first use, so listeners can be added even while other
// files' static objects are being set up.
std::vector<std::function<void()>>& AdsTurnedOffListeners() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}

std::vector<GameState::Section>& Sections() {
  static std::vector<GameState::Section> sections;
  return sections;
}

// What the live stores hold of a feature's value; empty when no feature owns it.
std::string SectionValue(GameState::TypeValue value) {
  for (const GameState::Section& section : Sections()) {
    // If two sections name the same value, the one added first answers.
    if (std::ranges::find(section.values, value) != section.values.end()) return section.local(value);
  }
  return "";
}

}  // namespace

GameState::GameState() = default;

GameState::GameState(std::string_view text) { Parse(text); }

// The bytes are needed only during the call, since parsing copies what it keeps.
GameState GameState::FromBytes(std::span<const uint8_t> bytes) {
  return GameState(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int64_t GameState::MinTicks() {
  static const int64_t ticks = DateTime(2017, 10, 31).Ticks();
  return ticks;
}

// Like the getters after it, this chooses its source by `_isLocale`. A local snapshot can
// therefore answer differently from one call to the next, while a parsed one stays as read.
int64_t GameState::Ticks() const { return _isLocale ? LivePrefs().DateFirstLoad().Ticks() : _parsed.ticks; }
int64_t GameState::VersionSave() const { return _isLocale ? LivePrefs().VersionSave() : _parsed.versionSave; }
int GameState::Coins() const { return _isLocale ? Live().CoinsData.Amount() : _parsed.coins; }
int GameState::AmountHint() const { return _isLocale ? Live().HintLetterData.Amount() : _parsed.amountHint; }
int GameState::AmountHintLightning() const {
  return _isLocale ? Live().HintLightningData.Amount() : _parsed.amountHintLightning;
}
int GameState::AmountHintPointer() const {
  return _isLocale ? Live().HintPointerData.Amount() : _parsed.amountHintPointer;
}
bool GameState::IsActivityAds() const {
  return _isLocale ? Live().ActivityAdsData.ActivityAds() : _parsed.isActivityAds;
}
int GameState::AmountSkillPoint() const {
  return _isLocale ? Live().SkillPointsData.AllAmount() : _parsed.amountSkillPoints;
}
int GameState::CurrentIndexSkillPoints() const {
  return _isLocale ? Live().SkillPointsData.CurrentIndexSkillPoints() : _parsed.currentIndexSkillPoints;
}
int GameState::MinSkillPoints() const {
  return _isLocale ? Live().SkillPointsData.MinSkillPoints() : _parsed.minSkillPoints;
}
int GameState::Spins() const { return _isLocale ? Live().AvailableFreeSpinsData.Amount() : _parsed.spins; }
int GameState::FoundWords() const { return _isLocale ? LivePrefs().CountFoundWords() : _parsed.foundWords; }
int GameState::BonusWords() const { return _isLocale ? LivePrefs().CountBonusWords() : _parsed.bonusWords; }
// The trains' section.
int GameState::Trains() const {
  if (!_isLocale) return _parsed.trains;
  // Text from the section that is not a number counts as 0.
  return strings::ParseInt(SectionValue(Type::Trains)).value_or(0);
}
// These two are the postcards' section.
int GameState::AmountPicturesFromCollections() const {
  if (!_isLocale) return _parsed.amountPicturesFromCollections;
  return strings::ParseInt(SectionValue(Type::AmountPicturesFromCollections)).value_or(0);
}
std::string GameState::PicturesFromCollectionsData() const {
  return _isLocale ? SectionValue(Type::PicturesFromCollectionsData) : _parsed.picturesFromCollectionsData;
}

int GameState::GetLevelLanguage(Language language) const {
  if (_isLocale) return LivePrefs().GetCurrentLevel(language);
  const auto found = _parsed.states.find(language);
  return found == _parsed.states.end() ? 0 : found->second;
}

std::string GameState::GetParametersString() const {
  Elements elements;
  elements.Add(Type::Tics, Ticks());
  elements.Add(Type::VersionSave, VersionSave());
  elements.Add(Type::Coins, Coins());
  elements.Add(Type::AmountHint, AmountHint());
  elements.Add(Type::AmountHintLightning, AmountHintLightning());
  elements.Add(Type::AmountHintPointer, AmountHintPointer());
  elements.Add(Type::IsActivityAds, BoolText(IsActivityAds()));
  elements.Add(Type::AmountSkillPoints, AmountSkillPoint());
  elements.Add(Type::CurrentIndexSkillPoints, CurrentIndexSkillPoints());
  elements.Add(Type::MinSkillPoints, MinSkillPoints());
  elements.Add(Type::Spins, Spins());
  elements.Add(Type::FoundWords, FoundWords());
  elements.Add(Type::BonusWords, BonusWords());
  elements.Add(Type::Trains, Trains());
  // With no pictures both keys are left out, and a reader of the text falls back to 0 and an empty
  // string.
  if (const int pictures = AmountPicturesFromCollections(); pictures > 0) {
    elements.Add(Type::AmountPicturesFromCollections, pictures);
    elements.Add(Type::PicturesFromCollectionsData, PicturesFromCollectionsData());
  }
  // Every language is written, even at level 0, so applying such a text sets the level of each
  // one.
  for (const Language language : frame::kLanguages) {
    elements.Add(frame::ToString(language), std::to_string(GetLevelLanguage(language)));
  }
  return std::move(elements).Text();
}

std::optional<std::string> GameState::FixDataIfNeed(std::string_view text) {
  const std::vector<std::string> parts = strings::Split(text, ';');
  const std::string& tag = parts.front();
  // Already in the current layout, so the text goes on unchanged.
  if (IsKeyOrLanguage(tag)) return std::string(text);
  if (tag == "h") return FromHeaderless(parts);
  for (const OldLayout& layout : OldLayouts()) {
    if (tag == layout.tag) return FromNumbered(layout, parts);
  }
  return std::nullopt;
}

void GameState::Parse(std::string_view text) {
  _isLocale = false;
  // Stays false on each early return, so an empty or unknown text gives an invalid snapshot with
  // default values.
  _isValid = false;
  if (text.empty()) return;
  const std::optional<std::string> current = FixDataIfNeed(text);
  if (!current) return;

  Reader reader(*current);
  Values& values = _parsed;
  values.ticks = MinTicks();
  // Taken from the live store so that a text that says nothing about the ads changes nothing when
  // it is applied.
  values.isActivityAds = Live().ActivityAdsData.ActivityAds();
  reader.Read(Type::Tics, values.ticks);
  reader.Read(Type::VersionSave, values.versionSave);
  reader.Read(Type::Coins, values.coins);
  reader.Read(Type::AmountHint, values.amountHint);
  reader.Read(Type::AmountHintLightning, values.amountHintLightning);
  reader.Read(Type::AmountHintPointer, values.amountHintPointer);
  reader.Read(Type::IsActivityAds, values.isActivityAds);
  reader.Read(Type::AmountSkillPoints, values.amountSkillPoints);
  reader.Read(Type::CurrentIndexSkillPoints, values.currentIndexSkillPoints);
  reader.Read(Type::MinSkillPoints, values.minSkillPoints);
  reader.Read(Type::Spins, values.spins);
  reader.Read(Type::FoundWords, values.foundWords);
  reader.Read(Type::BonusWords, values.bonusWords);
  reader.Read(Type::Trains, values.trains);
  reader.Read(Type::AmountPicturesFromCollections, values.amountPicturesFromCollections);
  reader.Read(Type::PicturesFromCollectionsData, values.picturesFromCollectionsData);
  for (const Language language : frame::kLanguages) {
    const std::string name = frame::ToString(language);
    // A language that the text does not name gets no entry. GetLevelLanguage then answers 0, but
    // UpdateCurrentGame leaves that language's live level alone.
    if (!reader.Has(name)) continue;
    int level = 0;
    reader.Read(name, level);
    if (!reader.Failed()) values.states[language] = level;
  }
  _isValid = !reader.Failed();
}

bool GameState::IsOpenChoiceGameStateDialog(const GameState& other) const {
  // A text that names no first day compares with MinTicks here.
  return other.IsValid() && Ticks() != other.Ticks();
}

// Raises the live stores' version, whichever snapshot it is called on.
void GameState::IncrementVersion() { LivePrefs().SetVersionSave(LivePrefs().VersionSave() + 1); }

void GameState::AddSection(Section section) { Sections().push_back(std::move(section)); }

void GameState::OnAdsTurnedOff(std::function<void()> listener) {
  AdsTurnedOffListeners().push_back(std::move(listener));
}

// Overwrites live progress without looking at IsValid, so the caller must check `other` first.
void GameState::UpdateCurrentGame(const GameState& other) {
  frame::Prefs& prefs = LivePrefs();
  frame::LocaleData& live = Live();
  prefs.SetDateFirstLoad(DateTime(other.Ticks()));
  prefs.SetVersionSave(other.VersionSave());
  live.CoinsData.ReplaceValue(other.Coins(), true);
  // A device that has bought silence keeps it; the cloud never switches advertising back on.
  if (live.ActivityAdsData.ActivityAds() && !other.IsActivityAds()) {
    live.ActivityAdsData.SetActivityAds(false);
    for (const auto& listener : AdsTurnedOffListeners()) listener();
  }
  live.HintLetterData.SetAmount(other.AmountHint());
  live.HintLightningData.SetAmount(other.AmountHintLightning());
  live.HintPointerData.SetAmount(other.AmountHintPointer());
  live.SkillPointsData.UpdateState(other.AmountSkillPoint(), other.MinSkillPoints(), other.CurrentIndexSkillPoints());
  live.AvailableFreeSpinsData.SetAmount(other.Spins());
  prefs.SetCountFoundWords(other.FoundWords());
  // The old layouts carry no count of found words, so a snapshot from one of them reads 0 and
  // takes this path.
  if (other.FoundWords() <= 0) frame::FoundWords::Instance().TransformationCurrentLevelToCountFoundWords();
  prefs.SetCountBonusWords(other.BonusWords());
  // Each section fetches its own values from `other` through the getters.
  for (const Section& section : Sections()) section.apply(other);
  for (const Language language : frame::kLanguages) {
    if (other._parsed.states.contains(language)) prefs.SetCurrentLevel(language, other._parsed.states.at(language));
  }
}

}  // namespace morvane::remote
