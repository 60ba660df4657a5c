/*
 * Turns the JSON text of a level into its words, their places, the mechanics and the letters of
 * the pizza. The constructor runs the readers in order and leaves at the first one that refuses
 * its input; IsValid is set last, so a half-read level never counts as valid. The letters are
 * gathered while the words are read, and the riddle order is worked out at the end, once words and
 * bonus words are both known.
 */
#include "puzzle/levels/level_description.h"

#include <algorithm>
#include <set>

#include "engine/io/json.h"
#include "engine/util/strings.h"

namespace morvane::puzzle {
namespace {

// Far beyond any level that could be played. They keep a hostile download from stalling the game or overflowing a sum.
constexpr size_t kMaxLetters = 64;
constexpr size_t kMaxWords = 256;
constexpr int kMaxCoordinate = 10'000;

GridPoint ReadPoint(const Json& point) {
  const auto read = [](const Json& value) { return std::clamp(value.Int(), -kMaxCoordinate, kMaxCoordinate); };
  return {read(point["x"]), read(point["y"])};
}

// Adds the letters that `pizza` still lacks to spell the word.
void AddCommonLetters(std::u32string& pizza, std::u32string_view word) {
  // Counts are compared with the whole word, so the pizza ends up with each letter as often as the
  // word that needs it most, not with the sum over all words. With "AB" in the pizza, "ABBA" adds
  // one A and one B, giving "ABAB"; its last two letters then find enough.
  for (const char32_t letter : word) {
    if (std::ranges::count(pizza, letter) < std::ranges::count(word, letter)) pizza += letter;
  }
}

bool ReadWords(const Json& root, LevelDescription& level) {
  if (root["words"].Size() > kMaxWords) return false;
  int longest = 0;
  for (const Json& entry : root["words"]) {
    Word word{.Value = entry.Text(), .Letters = strings::ToCodePoints(entry.Text())};
    if (word.Letters.size() > kMaxLetters) return false;
    if (level.TypeLevel == TypeLevel::Crossword) {
      // The word is appended only at the end of the loop, so the size is still its own index in
      // the file and picks the matching position.
      const Json place = root["grid"]["positions"][level.Words.size()];
      const auto direction = DescriptionsHelper::ParseDirection(place["direction"].Text());
      if (!direction) return false;
      word.Direction = *direction;
      word.Position = ReadPoint(place["position"]);
    }
    AddCommonLetters(level.CommonLetters, word.Letters);
    // With `>=` the later of two equally long words becomes LongWord.
    if (word.Length() >= longest) {
      longest = word.Length();
      level.LongWord = word.Value;
    }
    level.Words.push_back(std::move(word));
  }
  // Words within the limit can still need too many letters together, so the pizza is checked as
  // well. This also bounds the recursion depth of ArrangeToNoWord.
  return level.CommonLetters.size() <= kMaxLetters;
}

void StackInRows(std::vector<Word>& words) {
  // The sort is stable: words of lengths 5, 3, 4, 3 become rows 3, 3, 4, 5, with the two short
  // ones in file order.
  std::ranges::stable_sort(words, {}, &Word::Length);
  for (int row = 0; Word & word : words) word.Position = {0, row++};
}

bool ReadMechanics(const Json& names, std::vector<Mechanic>& mechanics) {
  for (const Json& name : names) {
    // One unknown name refuses the whole level.
    const auto mechanic = DescriptionsHelper::ParseMechanic(name.Text());
    if (!mechanic) return false;
    mechanics.push_back(*mechanic);
  }
  return true;
}

// Arranges the letters from `from` on into the first order that is no word, trying the orders of their positions
// lexicographically. Equal letters are tried once in each place, so every dead end is a different word of the level.
bool ArrangeToNoWord(std::u32string& letters, size_t from, const std::set<std::string_view>& words) {
  if (from == letters.size()) return !words.contains(strings::ToUtf8(letters));
  const auto first = letters.begin() + from;
  for (auto pick = first; pick != letters.end(); ++pick) {
    // A letter equal to one already tried in this place would only repeat the same orders.
    if (std::find(first, pick, *pick) != pick) continue;
    // Moves the picked letter to the front and keeps the others in order: picking C turns "ABC"
    // into "CAB". If "CAT" is the only word, its letters come out as "CTA".
    std::rotate(first, pick, pick + 1);
    if (ArrangeToNoWord(letters, from + 1, words)) return true;
    // Undoes the move exactly. The next pick relies on it, and so does the caller, which gets the
    // letters back unchanged after a failure.
    std::rotate(first, first + 1, pick + 1);
  }
  return false;
}

std::string LettersThatSpellNothing(const LevelDescription& level) {
  // The set holds views into the level's own strings, which must not change while it is in use.
  std::set<std::string_view> words(level.BonusWords.begin(), level.BonusWords.end());
  for (const Word& word : level.Words) words.insert(word.Value);
  std::u32string letters = level.CommonLetters;
  // Reached only if each possible order is a word, as with a single letter that is itself a word.
  if (!ArrangeToNoWord(letters, 0, words)) std::ranges::reverse(letters);
  return strings::ToUtf8(letters);
}

}  // namespace

LevelDescription::LevelDescription(std::string_view text, int indexLevel) : IndexLevel(indexLevel) {
  const Json root = Json::Parse(text);
  Version = root["version"].Int();
  const auto type = DescriptionsHelper::ParseType(root["type"].Text());
  if (!type) return;
  TypeLevel = *type;
  IsHardLevel = root["hard_level"].Bool();
  if (TypeLevel == TypeLevel::Crossword) Size = ReadPoint(root["grid"]["size"]);
  if (!ReadWords(root, *this) || !ReadMechanics(root["mechanics"], Mechanics)) return;
  if (TypeLevel == TypeLevel::List) StackInRows(Words);
  BonusWords = root["bonusWords"].Texts();
  CommonLettersValue = LettersThatSpellNothing(*this);
  IsValid = true;
}

bool LevelDescription::CheckIfWordInSet(std::string_view word) const {
  return std::ranges::find(Words, word, &Word::Value) != Words.end();
}

bool LevelDescription::CheckIfWordExists(std::string_view word) const {
  return CheckIfWordInSet(word) || std::ranges::find(BonusWords, word) != BonusWords.end();
}

bool LevelDescription::IsHaveMechanic(Mechanic mechanic) const {
  return std::ranges::find(Mechanics, mechanic) != Mechanics.end();
}

std::string LevelDescription::ToStringMechanic() const {
  std::vector<std::string_view> names;
  for (const Mechanic mechanic : Mechanics) names.push_back(DescriptionsHelper::MechanicsToString(mechanic));
  return strings::Join(names, "|");
}

void LevelDescription::Sorted() {
  std::ranges::stable_sort(Words, [](const Word& a, const Word& b) {
    // Letters compare by code point, so accented ones follow their Unicode number and not a
    // language's dictionary order.
    return a.Length() != b.Length() ? a.Length() < b.Length() : a.Letters < b.Letters;
  });
}

}  // namespace morvane::puzzle
