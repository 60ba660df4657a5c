#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzle/levels/descriptions_helper.h"

namespace morvane::puzzle {

class LevelDescription;
struct Word;

// One value for the word across and one for the word down.
template <class T>
struct ByDirection {
  T& operator[](Direction direction) { return values[static_cast<size_t>(direction)]; }
  const T& operator[](Direction direction) const { return values[static_cast<size_t>(direction)]; }

  std::array<T, 2> values;
};

// What the rules know about one cell of the grid. LetterView is a Cell that can be seen.
struct Cell {
  bool IsInWord(int indexWord) const {
    return DirectionConjunctionWithWord[Direction::Right] == indexWord ||
           DirectionConjunctionWithWord[Direction::Bottom] == indexWord;
  }

  void ClearMechanic() {
    IndexTypeMechanic = Mechanic::None;
    MechanicValue.clear();
  }

  char32_t Symbol = 0;
  GridPoint Position{-1, -1};
  // The row in which it is shown; in a list of several columns that is not Position.y.
  int IndexLine = -1;
  // The words through the cell: their indices among the level's words, the cell's place in them, and the words.
  ByDirection<int> DirectionConjunctionWithWord{-1, -1};
  ByDirection<int> DirectionConjunctionIndexLetter{-1, -1};
  ByDirection<const Word*> DirectionConjunctionWord{};
  bool IsSuccessLetter = false;
  Mechanic IndexTypeMechanic = Mechanic::None;
  // The mechanic's own note on this cell. It is saved with the board and must hold neither ':' nor ';'.
  std::string MechanicValue;
};

namespace IndexingLetters {

// The closed cells of a level, word by word and letter by letter, each crossing once. They point into `level`.
std::vector<Cell> Indexing(const LevelDescription& level);

}  // namespace IndexingLetters

}  // namespace morvane::puzzle
