/*
 * Chooses cells and words for the mechanics from the board's data alone, without views or
 * animation. Most choices start from the free cells that HintRules yields, and chance comes in
 * through the Random passed along, so the same board and the same draws give the same result. A
 * null cell, an empty list or false means that the board offers nothing suitable. Only
 * MarkStarWord changes cells; the rest read them.
 */
#include "mechanics/board/board_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/util/random.h"
#include "mechanics/hints/hint_rules.h"
#include "puzzle/levels/level_description.h"

namespace morvane::mechanics::BoardRules {
namespace {

using puzzle::Cell;
using puzzle::Mechanic;

// Range leaves out its upper bound, so the size itself is never drawn as an index.
Cell* PickFrom(const Cells& cells, Random& random) {
  return cells.empty() ? nullptr : cells[random.Range(0, static_cast<int>(cells.size()))];
}

// Four to five words jump a row at a time, longer levels further.
int DrawRowStep(int wordCount, Random& random) {
  // Gives one of two neighbouring values: 12 words draw 2 or 3, 24 words 3 or 4, and 25 words 4 or
  // 5.
  const int low = wordCount < 12 ? 1 : wordCount < 18 ? 2 : wordCount <= 24 ? 3 : 4;
  return random.Range(low, low + 2);
}

// Moves the star down and to the right. The number of rows still open to it, set against the jumps
// still to come, decides how far down it must go at least.
Cell* ListTarget(const Cells& free, const Cell& star, int step, int steps, int wordCount, Random& random) {
  std::set<int> rows;
  // A set, since a row counts once however many free cells it has.
  for (const Cell* cell : free) {
    if (cell->Position.x > star.Position.x && cell->Position.y > star.Position.y) rows.insert(cell->Position.y);
  }
  if (rows.empty()) return nullptr;
  const int remaining = steps - step;
  const int rowCount = static_cast<int>(rows.size());
  // With rows running short the star goes down one at a time. Otherwise the draw is capped to keep
  // rows for later: 6 rows and 3 jumps remaining allow at most 6 - 3 - 1 = 2.
  const int rowStep = rowCount <= remaining ? 1 : std::min(DrawRowStep(wordCount, random), rowCount - remaining - 1);

  int lastColumn = 0;
  for (const Cell* cell : free) lastColumn = std::max(lastColumn, cell->Position.x);
  // The nearest column wins, and within it the first cell in list order that lies far enough down.
  for (int column = star.Position.x + 1; column <= lastColumn; ++column) {
    for (Cell* cell : free) {
      if (cell->Position.x == column && cell->Position.y >= star.Position.y + rowStep) return cell;
    }
  }
  return nullptr;
}

// Looks for the next cell right of and below the star in two ways, by nearest column and by
// nearest row, and takes the closer find. Null when no free cell lies in that quarter.
Cell* CrosswordTarget(const Cells& free, const Cell& star) {
  int lastColumn = 0;
  int lastRow = 0;
  for (const Cell* cell : free) {
    lastColumn = std::max(lastColumn, cell->Position.x);
    lastRow = std::max(lastRow, cell->Position.y);
  }
  const auto first = [&](auto&& test) -> Cell* {
    const auto found = std::ranges::find_if(free, test);
    return found == free.end() ? nullptr : *found;
  };
  Cell* below = nullptr;
  for (int column = star.Position.x + 1; column <= lastColumn && !below; ++column) {
    below = first([&](const Cell* c) { return c->Position.x == column && c->Position.y > star.Position.y; });
  }
  Cell* right = nullptr;
  for (int row = star.Position.y + 1; row <= lastRow && !right; ++row) {
    right = first([&](const Cell* c) { return c->Position.y == row && c->Position.x > star.Position.x; });
  }
  if (below && right) {
    // Compares columns to the one with rows to the other. From (0, 0) with free cells (1, 4) and
    // (3, 1), the column search finds (1, 4) and the row search (3, 1); 3 is less than 4, so (3,
    // 1) wins. A tie goes to the column search.
    return right->Position.x - star.Position.x < below->Position.y - star.Position.y ? right : below;
  }
  return below ? below : right;
}

// The words that the free cells make up wholly, as (word index, length), in the order they are met.
std::vector<std::pair<int, int>> UntouchedWords(const Cells& free) {
  std::vector<std::pair<int, int>> counts;
  std::map<int, int> lengths;
  for (const Cell* cell : free) {
    for (const puzzle::Direction direction : puzzle::DescriptionsHelper::DirectionValues) {
      // A crossing cell counts for both of its words; a negative index means no word in that
      // direction.
      const int index = cell->DirectionConjunctionWithWord[direction];
      const puzzle::Word* word = cell->DirectionConjunctionWord[direction];
      if (index < 0 || !word) continue;
      const auto found = std::ranges::find(counts, index, &std::pair<int, int>::first);
      if (found == counts.end()) {
        counts.emplace_back(index, 1);
      } else {
        ++found->second;
      }
      lengths[index] = word->Length();
    }
  }
  // A word of 5 letters with only 4 free cells has been touched and drops out.
  std::erase_if(counts, [&](const auto& count) { return count.second != lengths[count.first]; });
  return counts;
}

// The smallest row of the word's cells, as rows count downwards; the largest int if the list has
// none of them.
int TopRow(const Cells& cells, int index) {
  int row = std::numeric_limits<int>::max();
  for (const Cell* cell : cells) {
    if (cell->IsInWord(index)) row = std::min(row, cell->Position.y);
  }
  return row;
}

}  // namespace

// Draws among the commonest letters of the free cells, then among that letter's cells. With A
// three times, B three times and C once, A and B are equally likely, and then each of the three
// cells is.
Cell* OpenerCell(const Cells& cells, Random& random) {
  const Cells free = HintRules::FreeCells(cells);
  std::vector<std::pair<char32_t, int>> counts;
  for (const Cell* cell : free) {
    const auto found = std::ranges::find(counts, cell->Symbol, &std::pair<char32_t, int>::first);
    if (found == counts.end()) {
      counts.emplace_back(cell->Symbol, 1);
    } else {
      ++found->second;
    }
  }
  // The maximum of an empty range is undefined, so this has to come before it.
  if (counts.empty()) return nullptr;
  const int most = std::ranges::max(counts, {}, &std::pair<char32_t, int>::second).second;
  std::erase_if(counts, [most](const auto& count) { return count.second != most; });
  const char32_t letter = counts[random.Range(0, static_cast<int>(counts.size()))].first;
  Cells ofLetter;
  std::ranges::copy_if(free, std::back_inserter(ofLetter), [letter](const Cell* c) { return c->Symbol == letter; });
  return PickFrom(ofLetter, random);
}

// The first free cell of the top row in list order; from there the targets lead downwards.
Cell* StarLetterCell(const Cells& cells) {
  const Cells free = HintRules::FreeCells(cells);
  const auto found = std::ranges::find_if(free, [](const Cell* cell) { return cell->Position.y == 0; });
  return found == free.end() ? nullptr : *found;
}

Cell* StarLetterTarget(const Cells& cells, const Cell& star, int step, int steps, const puzzle::LevelDescription& level,
                       Random& random) {
  const Cells free = HintRules::FreeCells(cells);
  if (free.empty()) return nullptr;
  switch (level.TypeLevel) {
    case puzzle::TypeLevel::List: return ListTarget(free, star, step, steps, level.CountWords(), random);
    case puzzle::TypeLevel::Crossword: return CrosswordTarget(free, star);
  }
  return nullptr;
}

// Marks one word at most per board: a single cell that still carries the mark makes a second call
// return false.
bool MarkStarWord(const Cells& cells, const puzzle::LevelDescription& level, bool isStartLevel) {
  if (std::ranges::any_of(cells, [](const Cell* c) { return c->IndexTypeMechanic == Mechanic::StarWord; })) {
    return false;
  }
  const Cells free = HintRules::FreeCells(cells);
  int chosen = -1;
  if (isStartLevel) {
    // At the start of a level the last word by index is taken, without asking whether it is
    // untouched.
    chosen = level.CountWords() - 1;
  } else {
    int longest = 0;
    int lowest = 0;
    for (const auto& [index, length] : UntouchedWords(free)) {
      const int row = TopRow(free, index);
      // Longer beats shorter, and among equals the lower one wins: of two six-letter words in rows
      // 2 and 5, that in row 5. If the row is equal too, the word met first stays.
      if (length > longest || (length == longest && row > lowest)) {
        chosen = index;
        longest = length;
        lowest = row;
      }
    }
  }
  if (chosen < 0) return false;
  for (Cell* cell : free) {
    if (cell->IsInWord(chosen)) cell->IndexTypeMechanic = Mechanic::StarWord;
  }
  return true;
}

// Finds the only word left to solve and returns all its cells, open ones included, in reading
// order. Empty while more than one word is unfinished, or when none is.
Cells LastWord(const Cells& cells) {
  Cells closed;
  std::ranges::copy_if(cells, std::back_inserter(closed), [](const Cell* cell) { return !cell->IsSuccessLetter; });
  std::set<int> words;
  for (const Cell* cell : closed) {
    for (const int index : cell->DirectionConjunctionWithWord.values) {
      if (index >= 0) words.insert(index);
    }
  }
  int last = -1;
  if (words.size() == 1) {
    last = *words.begin();
  } else if (words.size() == 2 && closed.size() == 1) {
    last = closed.front()->DirectionConjunctionWithWord[puzzle::Direction::Right];
  }
  if (last < 0) return {};
  Cells word;
  std::ranges::copy_if(cells, std::back_inserter(word), [last](const Cell* cell) { return cell->IsInWord(last); });
  Sort(word);
  return word;
}

void Sort(Cells& cells) {
  // The second sort is stable and so keeps the column order within a row: (2, 1), (0, 1), (3, 0)
  // become (3, 0), (0, 1), (2, 1).
  std::ranges::stable_sort(cells, {}, [](const Cell* cell) { return cell->Position.x; });
  std::ranges::stable_sort(cells, {}, [](const Cell* cell) { return cell->Position.y; });
}

DateTime NextGiftTime(DateTime lastGift, int changeDayHour) {
  // The hour counts on the day after the gift, whatever the time of the gift was: with hour 4, one
  // at 23:50 on the 5th leads to 04:00 on the 6th.
  return lastGift.AddDays(1).Date().AddHours(changeDayHour);
}

}  // namespace morvane::mechanics::BoardRules
