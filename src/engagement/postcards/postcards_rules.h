#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/date_time.h"

namespace morvane::engagement::postcards {

class MvCollectionsData;
class Collection;
class Package;

// When the book's daily reward comes back after a take at `lastTake` (never taken: the first day of the calendar): at
// the change hour of the next calendar day.
DateTime NextRewardTime(DateTime lastTake, int changeHour);

// The last take as far as it can be: one stored more than a day ahead of now was taken while the clock was ahead, and
// counts as taken now.
DateTime KnownLastTake(DateTime stored, DateTime now);

// The coins of a take, plain and after a video, for so many finished pictures.
struct DailyRewardAmounts {
  int plain = 0;
  int multiplier = 2;
  int video = 0;
};
DailyRewardAmounts RewardFor(int finishedPictures, const engagement::postcards::MvCollectionsData& document);

// The packages that the book lists for a country (-1: the grand tour, every one): those whose four pictures are
// stored and that the player has reached, the countries in their order first, then the others as they were begun.
std::vector<Package*> ListedPackages(Collection& collection, int country);

// The book's list: rows of `height` one under another with `spacing` between, below a top margin.
struct ListGeometry {
  float top = 0;
  float bottom = 0;
  float height = 0;
  float spacing = 0;

  float Step() const { return height + spacing; }
  float ContentHeight(int rows) const;
  // Where the list opens to show the row at `index` (-1 or 0: at its top).
  float StartOffset(int index) const;
  // The first row that a view shows at this offset.
  int FirstRow(float offset) const;
};

}  // namespace morvane::engagement::postcards
