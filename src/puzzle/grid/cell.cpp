/*
 * Turns the words of a level into its cells. It walks each word letter by letter and looks the
 * place up in a map, so a crossing finds the cell that the earlier word made and only adds its own
 * direction to it.
 */
#include "puzzle/grid/cell.h"

#include <map>

#include "puzzle/levels/level_description.h"

namespace morvane::puzzle {
namespace {

GridPoint PlaceOfLetter(const Word& word, int indexLetter) {
  const auto [x, y] = word.Position;
  return word.Direction == Direction::Right ? GridPoint{x + indexLetter, y} : GridPoint{x, y + indexLetter};
}

}  // namespace

std::vector<Cell> IndexingLetters::Indexing(const LevelDescription& level) {
  std::vector<Cell> cells;
  // Holds indices and not pointers, because `cells` moves its elements as it grows.
  std::map<GridPoint, size_t> cellAt;
  for (int indexWord = 0; indexWord < level.CountWords(); ++indexWord) {
    const Word& word = level.Words[indexWord];
    for (int indexLetter = 0; indexLetter < word.Length(); ++indexLetter) {
      const GridPoint place = PlaceOfLetter(word, indexLetter);
      const auto [entry, isNew] = cellAt.try_emplace(place, cells.size());
      if (isNew) cells.push_back({.Symbol = word.Letters[indexLetter], .Position = place, .IndexLine = place.y});
      Cell& cell = cells[entry->second];
      cell.DirectionConjunctionWithWord[word.Direction] = indexWord;
      cell.DirectionConjunctionIndexLetter[word.Direction] = indexLetter;
      // Reordering the level's words afterwards would make this pointer and the index wrong.
      cell.DirectionConjunctionWord[word.Direction] = &word;
    }
  }
  return cells;
}

}  // namespace morvane::puzzle
