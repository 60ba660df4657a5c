/*
 * Keeps the daily tip. RefreshTip first lets RecountGratuity clear an expired one, then raises the
 * tip or, from zero, sets its first value.
 */
#include "frame/storage/gratuity_data.h"

#include "engine/util/clock.h"
#include "engine/util/strings.h"
#include "frame/storage/counters.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::frame {

void GratuityData::RecountGratuity() {
  if (Clock::Now() < GratuityDateTime()) return;
  // Counted from today, so one reset is enough after several missed days.
  SetGratuityDateTime(Clock::Today().AddDays(1).AddHours(remote::Config().MvChangeDayHour.Value()));
  SetValue(0);
}

void GratuityData::RefreshTip(int countWords, const Rules& rules) {
  RecountGratuity();
  if (Value() != 0) {
    // A tip of 8 with increment 5 and maximum 10 becomes 10.
    if (rules.increment > 0) SetValue(std::min(AddWithoutOverflow(Value(), rules.increment), rules.maximum));
  } else if (rules.firstLevelCoins == "Words") {
    SetValue(countWords);
  } else if (const int coins = strings::ParseInt(rules.firstLevelCoins).value_or(0); coins > 0) {
    SetValue(coins);
  }
}

}  // namespace morvane::frame
