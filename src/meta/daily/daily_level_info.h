#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/date_time.h"

namespace morvane::economy {
struct Gift;
}

namespace morvane::meta {

// One pizza of an order. It is open until its stars are all collected, and a daily level fills it at one go.
struct OrderElement {
  int starsNeeded = 1;
  int starsCollected = 0;
  // Into the dish names of the language in which the order was made.
  int dish = 0;

  bool IsFilled() const { return starsCollected == starsNeeded; }
  bool operator==(const OrderElement&) const = default;
};

// What one visitor asks the kitchen to cook, and until when. It is a value: each reader of the stored text gets a
// copy of its own, and only the booking of a daily level stores a changed one.
class DailyLevelInfo {
 public:
  static constexpr int kMaxStars = 3;
  static constexpr int kCountVisitors = 5;
  // The one countdown to the order's end, which every view of the order joins.
  static constexpr std::string_view kTimerKey = "daily_level";

  DailyLevelInfo() = default;

  // The stored form, "finish ticks;visitor;needed,collected,dish:needed,collected,dish". A text that does not read
  // back, or that names something the kitchen cannot show, gives nothing.
  static std::optional<DailyLevelInfo> Parse(std::string_view text);
  std::string ToString() const;

  DateTime FinishDateTime;
  std::vector<OrderElement> Elements;
  int IndexVisitor = 0;
  // Set from the stars needed when the order is read or made.
  std::string GiftsPlaceValue;

  // Books a won daily level's stars onto one pizza and gives its index, or -1 when none takes them. The first open
  // pizza that needs exactly as many wins; otherwise the first open one of the largest need below them, and the
  // surplus is lost.
  int AddStars(int amountStars);

  int StarsNeeded() const;
  int StarsCollected() const;
  // Some pizza is still open.
  bool IsAvailableNextStep() const;
  bool IsRewardCollected() const;
  // Every pizza is filled and the gift has been granted.
  bool IsSuccessComplete() const;

  static std::string GetGiftsPlace(int amountAllStars);
  // Draws anew at every call.
  std::optional<economy::Gift> GetGift() const;

  bool operator==(const DailyLevelInfo&) const = default;
};

}  // namespace morvane::meta
