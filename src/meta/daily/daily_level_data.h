#pragma once

#include <vector>

#include "engine/util/date_time.h"
#include "frame/registry/singleton.h"
#include "meta/daily/daily_level_info.h"

namespace morvane::remote {
class MvDailyOrderComplWeightData;
}

namespace morvane::meta {

// Makes the daily orders. The current one lives only in its stored text, so every caller reads it afresh through
// GenerateTasksIfNeed, which also replaces it once it has expired.
class DailyLevelData : public frame::Singleton<DailyLevelData> {
 public:
  static constexpr int CountVisitors = DailyLevelInfo::kCountVisitors;

  // When the next order is due: the first refresh mark of the day after `now`, or tomorrow's first, with the minutes
  // since the mark before it.
  struct Finish {
    DateTime at;
    int intervalMinutes = 0;
  };
  static Finish NextFinish(DateTime now, const std::vector<int>& marks);
  // A skip close to a mark would bring a visitor who is gone at once, so it then lasts one interval more.
  static DateTime SkipFinish(DateTime now, const Finish& finish);

  // Orders come once the player has met the visitors' tutorial on the game screen, or reached its level.
  static bool IsOpen();

  // The current order. A new one is made and stored when none is, when it has expired, or when `isSkip`; then
  // `isNewOrder` is set.
  DailyLevelInfo GenerateTasksIfNeed(bool& isNewOrder, bool isSkip = false);
  DailyLevelInfo GenerateTasksIfNeed() {
    bool isNewOrder = false;
    return GenerateTasksIfNeed(isNewOrder);
  }

  // Never the visitor of the order before.
  int GenerateVisitor();

  // `countOrders` distinct numbers below `countAll`, in the order drawn.
  static std::vector<int> GetIndexes(int countAll, int countOrders);
  static std::vector<int> GetListIndexes(int count);
  // Sorted from the fewest stars up.
  static std::vector<int> GenerateStarsForOrders(int countOrders, const remote::MvDailyOrderComplWeightData& weights);

 private:
  friend Singleton;
  DailyLevelData() = default;

  DailyLevelInfo Generate(DateTime now, bool isSkip);

  // Reordered by every draw; not stored.
  std::vector<int> Visitors{0, 1, 2, 3, 4};
};

}  // namespace morvane::meta
