/*
 * Checks that TimerView::GetTime turns seconds into clock text of two parts or three.
 */
#include <gtest/gtest.h>

#include "meta/kitchen/timer_view.h"

namespace morvane::meta {
namespace {

TEST(OfferCountdown, ShowsMinutesBelowAnHourAndHoursAbove) {
  // With two parts, 3599 reads as minutes and seconds but 3600 as hours and minutes.
  const std::tuple<int, bool, const char*> cases[] = {
      {0, false, "00:00"},     {59, false, "00:59"},     {3599, false, "59:59"}, {3600, false, "01:00"},
      {86399, false, "23:59"}, {3661, true, "01:01:01"}, {59, true, "00:00:59"}, {360000, true, "100:00:00"},
  };
  for (const auto& [seconds, showThree, text] : cases) {
    EXPECT_EQ(TimerView::GetTime(seconds, showThree), text) << seconds;
  }
}

}  // namespace
}  // namespace morvane::meta
