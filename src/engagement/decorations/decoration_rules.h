#pragma once

#include <span>
#include <vector>

#include "engagement/board_cells.h"

namespace morvane {
class Random;
}

namespace morvane::engagement::decoration_rules {

inline constexpr int kElementsPerCountry = 6;
// The words still to pass before an element, as stored between levels: a negative gap counts down a little further
// at every level, but never this far, and what is counted stays far from an int's end.
inline constexpr int kMostCounter = 1'000'000;

using Cell = BoardCell;
using Placement = BoardPlacement;

// Hides the elements still missing on a fresh board: on a word with a free cell once `counter` words have passed,
// and then `gap` words apart (the document's interval less one). A negative gap never comes due, and so gives one
// element a level, by the fallback.
Placement Place(std::span<const Cell> cells, int countWords, int collected, int gap, int counter, Random& random);

// How many element marks a restored board must lose: those beyond what the country still lacks.
int Surplus(int onBoard, int collected);

}  // namespace morvane::engagement::decoration_rules
