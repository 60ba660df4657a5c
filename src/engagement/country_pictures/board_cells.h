#pragma once

#include <span>
#include <vector>

namespace morvane {
class Random;
}  // namespace morvane

namespace morvane::engagement {

// A cell of the board as a placing on letters sees it: the words through it to the right and downward (-1 for none),
// and whether it may take something (closed and without a mechanic).
struct BoardCell {
  int wordRight = -1;
  int wordDown = -1;
  bool isFree = false;
  bool IsInWord(int word) const { return wordRight == word || wordDown == word; }
};

struct BoardPlacement {
  // Indices into the cells, in the order they were chosen.
  std::vector<size_t> cells;
  // The words still to pass before the next one, carried to the next level.
  int counter = 0;
};

// The free cells not yet `taken`, those in `word` alone when it is not negative.
std::vector<size_t> FreeCells(std::span<const BoardCell> cells, int word, const std::vector<bool>& taken);

// One of `among`, which is not empty, drawn evenly.
size_t PickCell(const std::vector<size_t>& among, Random& random);

}  // namespace morvane::engagement
