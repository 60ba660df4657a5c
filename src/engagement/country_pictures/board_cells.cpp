/*
 * Finds the cells that may take something and draws one of them at random.
 */
#include "engagement/country_pictures/board_cells.h"

#include "engine/util/random.h"

namespace morvane::engagement {

// `taken` is indexed in step with `cells`, so it needs at least as many entries; the result keeps
// board order.
std::vector<size_t> FreeCells(std::span<const BoardCell> cells, int word, const std::vector<bool>& taken) {
  std::vector<size_t> found;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].isFree && !taken[i] && (word < 0 || cells[i].IsInWord(word))) found.push_back(i);
  }
  return found;
}

size_t PickCell(const std::vector<size_t>& among, Random& random) {
  return among[static_cast<size_t>(random.Range(0, static_cast<int>(among.size())))];
}

}  // namespace morvane::engagement
