#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "puzzle/grid/state_view_helper.h"

namespace morvane::frame {
class Town;
}

namespace morvane::puzzle {
class LevelDescription;
class LevelState;
}  // namespace morvane::puzzle

namespace morvane::mechanics {

// One word of the book. Its text is "IsBonus:Value:IsUse", as in "True:sent:False".
struct BookWord {
  bool IsBonus = false;
  std::string Value;
  // Its coins have been paid out.
  bool IsUse = false;

  std::string ToString() const;
  // None for a text that is not three fields with the two flags "true" or "false" in any case.
  static std::optional<BookWord> Parse(std::string_view text);
  // An entry of the old book that every level kept, which had one more field in front.
  static std::optional<BookWord> LastParse(std::string_view text);
  bool operator==(const BookWord&) const = default;
};

// The book (the player's dictionary): the last words found in levels, newest first, and the count of bonus words
// collected since the book last paid out. It is stored per language, and is bound to each level as it starts.
class BookManager {
 public:
  static BookManager& Instance();

  // A level starts: binds it and reads the book, taking over the old per-level book once.
  void ReInit(puzzle::LevelState& state);
  // The same for a level of this town.
  void ReInit(const frame::Town& town, std::shared_ptr<const puzzle::LevelDescription> level);

  // Puts a word at the front; one that the book holds already moves there.
  void AddWord(std::string_view word, bool isBonus);
  // True when the attempt became a new bonus word. `state` turns to Bonus for any bonus word, also a repeat.
  bool IsActivityBonusWordToUse(std::string_view word, puzzle::StateViewHelper::State& state);

  // Bonus words since the last payout; -1 while the book is still locked.
  int CountBonusWords() const;
  // After a payout: the count starts again and the paid words are marked.
  void ClearCountBonusWords();
  void SetUseBonusWords();
  void UpdateChangeCountBonusWords(bool isFoundWord);

  void Save() const;
  static void Save(const std::vector<BookWord>& words);
  void RemoveIfMoreCapacity();

  const std::vector<BookWord>& Words() const { return _words; }

  // With true when a bonus word was just found.
  Event<bool> ChangeCountBonusWords;

 private:
  BookManager() = default;
  void LoadLegacy();

  std::vector<BookWord> _words;
  // Until the first level the book is empty and stores nothing.
  const frame::Town* _town = nullptr;
  std::shared_ptr<const puzzle::LevelDescription> _level;
};

}  // namespace morvane::mechanics
