/*
 * Picks the board cells that an explanation lifts. It finds the first unopened cell with the
 * daily-level mechanic, collects the cells that share its row word, its column word or both, moves
 * the lowest collected cell of the column to the front and names the word to trace. The cells are
 * only read, and the result refers to them by index.
 */
#include "dialogs/tutorials/daily_level_letters.h"

#include <algorithm>

#include "puzzle/grid/cell.h"

namespace morvane::dialogs {

using puzzle::Direction;

DailyLevelLetters ChooseDailyLevelLetters(std::span<const puzzle::Cell* const> cells, bool bothWords) {
  const auto pizza = std::ranges::find_if(cells, [](const puzzle::Cell* cell) {
    return !cell->IsSuccessLetter && cell->IndexTypeMechanic == puzzle::Mechanic::DailyLevel;
  });
  if (pizza == cells.end()) return {};
  const puzzle::Cell& found = **pizza;
  // The tests below take a negative number to mean that the cell has no word in that direction.
  const int across = found.DirectionConjunctionWithWord[Direction::Right];
  const int down = found.DirectionConjunctionWithWord[Direction::Bottom];
  const int atAcross = found.DirectionConjunctionIndexLetter[Direction::Right];
  const int atDown = found.DirectionConjunctionIndexLetter[Direction::Bottom];

  // The word across when the pizza starts it, or when there is no word down.
  const Direction way = across >= 0 && (atAcross == 0 || down < 0) ? Direction::Right : Direction::Bottom;
  const auto isShown = [&](const puzzle::Cell& cell) {
    if (!bothWords) return cell.DirectionConjunctionWithWord[way] == found.DirectionConjunctionWithWord[way];
    return (across >= 0 && cell.DirectionConjunctionWithWord[Direction::Right] == across) ||
           (down >= 0 && cell.DirectionConjunctionWithWord[Direction::Bottom] == down);
  };
  DailyLevelLetters letters;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (isShown(*cells[i])) letters.cells.push_back(static_cast<int>(i));
  }
  if (down >= 0) {
    const auto inColumn = [&](int i) { return cells[i]->DirectionConjunctionWithWord[Direction::Bottom] == down; };
    int bottom = -1;
    for (const int i : letters.cells) {
      if (inColumn(i) && (bottom < 0 || cells[i]->DirectionConjunctionIndexLetter[Direction::Bottom] >
                                            cells[bottom]->DirectionConjunctionIndexLetter[Direction::Bottom])) {
        bottom = i;
      }
    }
    if (const auto at = std::ranges::find(letters.cells, bottom); at != letters.cells.end()) {
      // Only the found cell moves and the others keep their order: {4, 9, 14, 10} with 14 lowest
      // becomes {14, 4, 9, 10}.
      std::rotate(letters.cells.begin(), at, at + 1);
    }
  }
  // The column when the pizza lies nearer its top than the start of its row; a cell without a row takes its column.
  const bool traceDown = atDown >= 0 && (atDown < atAcross || across < 0);
  // Positions 1 down and 3 across trace the column; a tie such as 2 and 2 traces the row, if there
  // is one.
  letters.tracedWord = found.DirectionConjunctionWord[traceDown ? Direction::Bottom : Direction::Right];
  return letters;
}

}  // namespace morvane::dialogs
