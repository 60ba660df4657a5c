/*
 * Keeps the list of found words, newest first, in memory and as one text in Prefs, along with the
 * counts of bonus and found words. ReInit comes first: it sets the town and level and loads the
 * stored book. An accepted bonus word goes through AddWord, which counts, trims and saves;
 * ClearCountBonusWords ends a round of counting after a payout.
 */
#include "mechanics/book/book_manager.h"

#include <algorithm>

#include "engine/util/strings.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using frame::Prefs;

constexpr int kLeastBonusLetters = 3;
constexpr char kEntrySeparator = ';';
constexpr char kFieldSeparator = ':';

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

// A text without a separator is one element; an empty text none.
std::vector<std::string> Elements(std::string_view text) {
  if (text.empty()) return {};
  return strings::Split(text, kEntrySeparator);
}

// `first` is where the three known fields begin: 0 for "True:nest:False", 1 for the older form
// with one more field in front, which is ignored. A wrong number of fields, an unreadable flag or
// an empty word gives nothing.
std::optional<BookWord> ParseFields(const std::vector<std::string>& fields, size_t first) {
  if (fields.size() != first + 3) return std::nullopt;
  const auto isBonus = strings::ParseBool(fields[first]);
  const auto isUse = strings::ParseBool(fields[first + 2]);
  if (!isBonus || !isUse || fields[first + 1].empty()) return std::nullopt;
  return BookWord{*isBonus, fields[first + 1], *isUse};
}

// A town of any type but Usual counts; a Usual one counts only while FirstGame holds.
bool CountsAsFound(const frame::Town& town) {
  return town.FirstGame() || town.TownTypeValue() != frame::Town::TownType::Usual;
}

}  // namespace

std::string BookWord::ToString() const {
  return fmt::format("{}{}{}{}{}", BoolText(IsBonus), kFieldSeparator, Value, kFieldSeparator, BoolText(IsUse));
}

std::optional<BookWord> BookWord::Parse(std::string_view text) {
  return ParseFields(strings::Split(text, kFieldSeparator), 0);
}

std::optional<BookWord> BookWord::LastParse(std::string_view text) {
  return ParseFields(strings::Split(text, kFieldSeparator), 1);
}

BookManager& BookManager::Instance() {
  static BookManager instance;
  return instance;
}

void BookManager::ReInit(puzzle::LevelState& state) { ReInit(*state.CurrentTownGame, state.LevelDescription); }

// The level is held by shared ownership but the town only by address, so the town must outlive its
// use here.
void BookManager::ReInit(const frame::Town& town, std::shared_ptr<const puzzle::LevelDescription> level) {
  _town = &town;
  _level = std::move(level);
  _words.clear();
  const std::string stored = Prefs::Instance().WordsBook();
  if (stored.empty()) return LoadLegacy();
  // An entry that cannot be read is skipped rather than taking the rest of the book with it.
  for (const std::string& element : Elements(stored)) {
    if (auto word = BookWord::Parse(element)) _words.push_back(std::move(*word));
  }
}

void BookManager::LoadLegacy() {
  const frame::Town& town = *_town;
  const int country = town.CurrentCountry().Id();
  const int version = _level->Version;
  Prefs& prefs = Prefs::Instance();
  const std::string legacy = prefs.GetDictionaryBook(country, town.Id(), version);
  if (legacy.empty()) return;

  std::vector<BookWord> words;
  for (const std::string& element : Elements(legacy)) {
    if (auto word = BookWord::LastParse(element)) words.push_back(std::move(*word));
  }
  // The old entry is removed once its words have been read, so it is taken over a single time;
  // from then on the book lives under the common key.
  prefs.DeleteDictionaryBook(country, town.Id(), version);
  Save(words);
  _words = std::move(words);
}

// A word found again moves to the front instead of appearing twice. Its earlier find is taken off
// first, so in a town that counts, a total of 40 goes to 39 and back to 40. `word` must not view
// the text of a held entry, because the erase comes before the copy.
void BookManager::AddWord(std::string_view word, bool isBonus) {
  Prefs& prefs = Prefs::Instance();
  if (const auto held = std::ranges::find(_words, word, &BookWord::Value); held != _words.end()) {
    _words.erase(held);
    prefs.SetCountFoundWords(prefs.CountFoundWords() - 1);
  }
  if (isBonus) {
    const int count = prefs.CountBonusWords();
    // A negative stored count is treated as none, so the first word makes it 1.
    prefs.SetCountBonusWords(count < 0 ? 1 : count + 1);
  }
  _words.insert(_words.begin(), BookWord{isBonus, std::string(word), false});
  if (_town && CountsAsFound(*_town)) {
    prefs.SetCountFoundWords(prefs.CountFoundWords() + 1);
  }
  RemoveIfMoreCapacity();
  Save();
}

bool BookManager::IsActivityBonusWordToUse(std::string_view word, puzzle::StateViewHelper::State& state) {
  if (!_level) return false;
  const puzzle::LevelDescription& level = *_level;
  // The minimum of three letters applies to the bonus list alone; a shorter word still passes if
  // it is among the level's own words.
  const bool isBonusWord = strings::Length(word) >= kLeastBonusLetters &&
                           std::ranges::find(level.BonusWords, word) != level.BonusWords.end();
  // A word of the level that no row of the grid spells counts as a bonus word too.
  const bool isLevelWord = std::ranges::find(level.Words, word, &puzzle::Word::Value) != level.Words.end();
  if (!isBonusWord && !isLevelWord) return false;

  // Set before the check for a repeat, so that the caller sees Bonus even when the answer is
  // false. Only an entry held as a bonus word is a repeat; one held as an ordinary word is
  // replaced by a bonus entry.
  state = puzzle::StateViewHelper::State::Bonus;
  const bool isRepeat =
      std::ranges::any_of(_words, [word](const BookWord& held) { return held.IsBonus && held.Value == word; });
  if (isRepeat) return false;
  AddWord(word, true);
  return true;
}

int BookManager::CountBonusWords() const { return Prefs::Instance().CountBonusWords(); }

void BookManager::ClearCountBonusWords() {
  Prefs::Instance().SetCountBonusWords(0);
  SetUseBonusWords();
  // Raised last, so that subscribers who read the count find 0 and the words already marked as
  // used.
  UpdateChangeCountBonusWords(false);
}

void BookManager::SetUseBonusWords() {
  for (BookWord& word : _words) {
    if (word.IsBonus) word.IsUse = true;
  }
  Save();
}

void BookManager::UpdateChangeCountBonusWords(bool isFoundWord) {
  if (ChangeCountBonusWords.HasSubscribers()) ChangeCountBonusWords.Raise(isFoundWord);
}

void BookManager::Save() const {
  // Without a town no book has been loaded, and saving would overwrite the stored one with an
  // incomplete list.
  if (_town) Save(_words);
}

void BookManager::Save(const std::vector<BookWord>& words) {
  std::string text;
  for (const BookWord& word : words) {
    if (!text.empty()) text += kEntrySeparator;
    text += word.ToString();
  }
  // An empty list is stored as an empty text, which ReInit takes as no stored book.
  Prefs::Instance().SetWordsBook(text);
}

void BookManager::RemoveIfMoreCapacity() {
  const int capacity = std::max(0, remote::Config().MvDictionaryWordsCount.Value());
  // The newest words stand in front, so cutting the tail drops the oldest. A capacity of 0 or less
  // empties the list.
  if (std::ssize(_words) > capacity) _words.resize(static_cast<size_t>(capacity));
}

}  // namespace morvane::mechanics
