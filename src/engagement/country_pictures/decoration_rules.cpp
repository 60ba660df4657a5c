/*
 * Chooses the cells that get decorations on a level and carries the count of words between them to
 * the next.
 */
#include "engagement/country_pictures/decoration_rules.h"

#include "engine/util/random.h"

namespace morvane::engagement::decoration_rules {

Placement Place(std::span<const Cell> cells, int countWords, int collected, int gap, int counter, Random& random) {
  Placement placement{.counter = counter};
  if (collected >= kElementsPerCountry) return placement;
  const int wanted = kElementsPerCountry - collected;
  std::vector<bool> taken(cells.size(), false);

  for (int word = 0; word < countWords && static_cast<int>(placement.cells.size()) < wanted; ++word) {
    // With gap 2, counter 1 and two wanted, word 0 is passed, word 1 gets one, words 2 and 3 are
    // passed and word 4 gets the second.
    if (placement.counter != 0) {
      --placement.counter;
      continue;
    }
    const std::vector<size_t> free = FreeCells(cells, word, taken);
    // The counter stays at zero here, so the very next word is tried.
    if (free.empty()) continue;
    const size_t chosen = PickCell(free, random);
    taken[chosen] = true;
    placement.cells.push_back(chosen);
    placement.counter = gap;
  }
  if (!placement.cells.empty()) return placement;

  // No word came due: one element anyway, and the count starts again from its word.
  const std::vector<size_t> free = FreeCells(cells, -1, taken);
  if (free.empty()) return placement;
  const size_t chosen = PickCell(free, random);
  placement.cells.push_back(chosen);
  bool passed = false;
  // With gap 3 and a cell first met in word 1 of four words, words 2 and 3 bring the counter down
  // to 1.
  for (int word = 0; word < countWords; ++word) {
    if (!passed && cells[chosen].IsInWord(word)) {
      placement.counter = gap;
      passed = true;
    } else if (passed && placement.counter > 0) {
      --placement.counter;
    }
  }
  return placement;
}

int Surplus(int onBoard, int collected) { return std::max(0, onBoard + collected - kElementsPerCountry); }

}  // namespace morvane::engagement::decoration_rules
