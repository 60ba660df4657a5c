/*
 * Holds the book's calculations apart from its views: the time and size of the daily reward, the
 * choice and order of packages, and the geometry of the list. The functions take what they need,
 * the current time included, as arguments and keep no state.
 */
#include "engagement/postcards/postcards_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engagement/postcards/collections.h"

namespace morvane::engagement::postcards {

// Counts calendar days, not 24 hours. With a change hour of 6, a take at 23:50 is followed by a
// reward 6 hours and 10 minutes later, and a take at 02:00 by one after 28 hours.
DateTime NextRewardTime(DateTime lastTake, int changeHour) { return lastTake.Date().AddDays(1).AddHours(changeHour); }

DateTime KnownLastTake(DateTime stored, DateTime now) { return stored - now > TimeSpan::FromDays(1) ? now : stored; }

DailyRewardAmounts RewardFor(int finishedPictures, const MvCollectionsData& document) {
  // With 12 pictures and a multiplier of 3 the plain take is 12 and the video one 36. The product
  // is made in 64 bits, so it cannot overflow before it is clamped.
  const int multiplier = document.GetMultiplier(finishedPictures);
  // The document's multiplier may be any number: the coins stop at the most that a count holds.
  const int64_t video = std::clamp<int64_t>(int64_t{multiplier} * finishedPictures, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max());
  return {.plain = finishedPictures, .multiplier = multiplier, .video = static_cast<int>(video)};
}

std::vector<Package*> ListedPackages(Collection& collection, int country) {
  std::vector<Package*> listed;
  for (Package& package : collection.Packages()) {
    if (!package.IsAllPictureExists()) continue;
    if (country >= 0 && (package.Index() > country || package.Index() == -1)) continue;
    listed.push_back(&package);
  }
  std::ranges::stable_sort(listed, [](const Package* p, const Package* q) {
    const int a = p->Index();
    const int b = q->Index();
    // Indexes from 0 up come first and rise; negative ones follow and fall. So -2, 3, -1, 0
    // becomes 0, 3, -1, -2.
    if ((a >= 0) != (b >= 0)) return a >= 0;
    return a >= 0 ? a < b : a > b;
  });
  return listed;
}

float ListGeometry::ContentHeight(int rows) const {
  return top + bottom + height * static_cast<float>(rows) + (rows > 1 ? spacing * static_cast<float>(rows - 1) : 0);
}

float ListGeometry::StartOffset(int index) const {
  if (index <= 0) return 0;
  return bottom + height * static_cast<float>(index) + spacing * static_cast<float>(index - 1);
}

int ListGeometry::FirstRow(float offset) const {
  const float y = offset - top;
  const float step = Step();
  int row = static_cast<int>(y / step);
  if (step * static_cast<float>(row) < y && y < step * static_cast<float>(row) + step / 2) row -= 1;
  return std::max(row, 0);
}

}  // namespace morvane::engagement::postcards
