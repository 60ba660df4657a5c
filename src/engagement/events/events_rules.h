#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engagement/board_cells.h"
#include "engine/util/date_time.h"

namespace morvane {
class Random;
}

// The arithmetic of the weekly events, apart from the board and the stores.
namespace morvane::engagement::events_rules {

// The days that an event lasts from now: under a day counts as one, and a part of a day counts once it is more than
// two hours.
int GetDaysActivity(DateTime now, DateTime finish);

// The finish of the running event as far as it can be: one further ahead of now than any event runs (to the change
// hour of the eighth day after today) was stored while the clock was ahead, and counts as now, so that the event ends
// and the next one may start.
DateTime KnownFinish(DateTime stored, DateTime now);

// The words to pass before the next item: the words per item, rounded up or down at random so that the spacing comes
// to that on average. Without items a day there is no spacing.
int DrawWordsToPass(int wordsPerDay, int itemsPerDay, Random& random);

// Whether the item that would be the `count`th found may be placed: always while items past the goal pay coins.
bool MayPlace(int64_t count, int goal, int extraCoinsForItem);

using Cell = BoardCell;
using Placement = BoardPlacement;

struct PlaceRequest {
  int countWords = 0;
  // Items found so far, the goal and the coins past it.
  int found = 0;
  int goal = 0;
  int extraCoinsForItem = 0;
  int wordsPerDay = 0;
  int itemsPerDay = 0;
  // The stored words still to pass.
  int counter = 0;
};

// Puts items on a fresh board: along the words that run through free cells, in the order of the cells, one on a word
// each time the count of words to pass has run down. When none came due, one goes on a random free cell and the count
// starts again from its word.
Placement Place(std::span<const Cell> cells, const PlaceRequest& request, Random& random);

// How many item cells a restored board must lose when items past the goal pay nothing: those beyond the goal.
int Surplus(int found, int unsolvedOnBoard, int goal);

// What the window's bar shows: the items found up to the goal, and their share of it. A goal below 1 counts as 1.
struct Progress {
  int shown = 0;
  float share = 0;
};
Progress ProgressOf(int found, int goal);

// Which of `count` item pictures a stored cell's index names: any index, a negative one too, wraps round the count.
size_t PictureOf(int64_t index, size_t count);

}  // namespace morvane::engagement::events_rules
