#pragma once

#include <vector>

#include "engine/util/date_time.h"
#include "puzzle/grid/cell.h"

namespace morvane {
class Random;
}

namespace morvane::puzzle {
class LevelDescription;
}

// Where the markers on cells go, and which cells make the last word. Cells are given in grid order.
namespace morvane::mechanics::BoardRules {

using Cells = std::vector<puzzle::Cell*>;

// A free cell of the letter that the free cells hold most often, or null when there is none.
puzzle::Cell* OpenerCell(const Cells& cells, Random& random);

// The first cell of the top row that is still closed and free, or null.
puzzle::Cell* StarLetterCell(const Cells& cells);

// Where a star letter at `step` jumps to after paying, or null when it stays. `steps` is how many it has in all.
puzzle::Cell* StarLetterTarget(const Cells& cells, const puzzle::Cell& star, int step, int steps,
                               const puzzle::LevelDescription& level, Random& random);

// Marks a star word and says whether it did: at the start the level's last word, later the longest word that is
// wholly closed and free, the lowest of equals. Nothing happens while a star word is on the board.
bool MarkStarWord(const Cells& cells, const puzzle::LevelDescription& level, bool isStartLevel);

// The cells of the only word left, in reading order; empty unless just one word is unfinished, or the one closed cell
// left is a crossing, whose word across is taken.
Cells LastWord(const Cells& cells);

// By column, and then by row keeping the columns' order.
void Sort(Cells& cells);

// The first moment from which the next daily gift may come: the day after the last one, at the hour the day turns.
DateTime NextGiftTime(DateTime lastGift, int changeDayHour);

}  // namespace morvane::mechanics::BoardRules
