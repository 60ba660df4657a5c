#pragma once

#include <span>
#include <vector>

namespace morvane {
class Random;
}

namespace morvane::engagement::decoration_rules {

inline constexpr int kElementsPerCountry = 6;

// A cell of the board as the placing sees it: the words through it to the right and downward (-1 for none), and
// whether it may take an element (closed and without a mechanic).
struct Cell {
  int wordRight = -1;
  int wordDown = -1;
  bool isFree = false;
  bool IsInWord(int word) const { return wordRight == word || wordDown == word; }
};

struct Placement {
  // Indices into the cells, in the order they were chosen.
  std::vector<size_t> cells;
  // The words still to pass before the next element, carried to the next level.
  int counter = 0;
};

// Hides the elements still missing on a fresh board: on a word with a free cell once `counter` words have passed,
// and then `gap` words apart (the document's interval less one). A negative gap never comes due, and so gives one
// element a level, by the fallback.
Placement Place(std::span<const Cell> cells, int countWords, int collected, int gap, int counter, Random& random);

// How many element marks a restored board must lose: those beyond what the country still lacks.
int Surplus(int onBoard, int collected);

}  // namespace morvane::engagement::decoration_rules
