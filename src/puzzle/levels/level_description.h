#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/levels/descriptions_helper.h"

namespace morvane::puzzle {

// A word to find, and where it lies.
struct Word {
  std::string Value;
  std::u32string Letters;
  puzzle::Direction Direction = puzzle::Direction::Right;
  GridPoint Position;

  int Length() const { return static_cast<int>(Letters.size()); }
};

// One level, parsed from its JSON text. Parsing never throws: a text that is not a level leaves IsValid false, and the
// other fields then mean nothing.
class LevelDescription {
 public:
  LevelDescription(std::string_view text, int indexLevel);

  int CountWords() const { return static_cast<int>(Words.size()); }

  // Whether it is one of the words to find.
  bool CheckIfWordInSet(std::string_view word) const;
  // Whether it is a word to find or a bonus word.
  bool CheckIfWordExists(std::string_view word) const;
  bool IsHaveMechanic(Mechanic mechanic) const;

  // The names of the listed mechanics joined by "|", as reports want them.
  std::string ToStringMechanic() const;

  // Orders the words by length and then alphabetically. They keep their positions.
  void Sorted();

  bool IsValid = false;
  int IndexLevel = 0;
  // The build version of the set that the level belongs to.
  int Version = 0;
  puzzle::TypeLevel TypeLevel = puzzle::TypeLevel::List;
  bool IsHardLevel = false;
  // The columns and rows of a crossword.
  GridPoint Size;
  // A crossword's words are in file order, a list's from the shortest to the longest.
  std::vector<Word> Words;
  std::vector<std::string> BonusWords;
  std::vector<Mechanic> Mechanics;
  std::string LongWord;
  // The letters of the pizza. The platter shuffles them in place, so while the level is played they are in slot order.
  std::u32string CommonLetters;
  // The same letters in an order that gives no word away, for riddles in notifications.
  std::string CommonLettersValue;
};

}  // namespace morvane::puzzle
