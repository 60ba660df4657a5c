/*
 * Drives TimerController by hand: a test moves the clock, calls UpdateTimer and gathers the
 * seconds left that the callbacks hear. Timers are told apart by key, and owners that use the same
 * key share one timer. The last test checks how seconds are turned into text.
 */
#include "engine/util/clock.h"
#include "frame/storage/easy_start_mechanic_data.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

using testing::ElementsAre;

struct Timers : test::FreshStores {
  TimerController& timers = TimerController::Instance();
  Object view;
  std::vector<int64_t> heard;

  // Playing a timer reports the time left at once, so a call adds to heard before any tick.
  Ref<Timer> Listen(Owner owner, double seconds, std::string_view key = "key") {
    return timers.PlayTimer(owner, key, Clock::Now().AddSeconds(seconds),
                            [this](int64_t left) { heard.push_back(left); });
  }

  void TickAfter(double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    timers.UpdateTimer();
  }
};

TEST_F(Timers, RoundHalvesToEvenAndEndWithOneMinusOne) {
  const Ref<Timer> timer = Listen(view, 2.5);
  // The time left runs 2.5, 1.5, 0.5, -0.5, and halves go to the even neighbour: 2, 2, 0, 0. The
  // jump of fifty seconds is then heard as a plain -1, and the last tick finds no timer to report.
  for (const double seconds : {1.0, 1.0, 1.0, 50.0, 1.0}) TickAfter(seconds);
  EXPECT_THAT(heard, ElementsAre(2, 2, 0, 0, -1));
  EXPECT_FALSE(timer);
}

TEST_F(Timers, AKeyIsSharedWhileAnyOfItsOwnersLives) {
  {
    const Object first, second;
    Listen(first, 10);
    // The key is already running, so the 99 is ignored and both callbacks hear 10. With the first
    // one's callback removed, the next tick is heard once, as 9.
    Listen(second, 99)->RemoveCallbacks(first);
    TickAfter(1);
  }
  // Both owners are gone, so the key is free again and 50 counts, although the old timer had 9
  // seconds left.
  Listen(view, 50);
  EXPECT_THAT(heard, ElementsAre(10, 10, 10, 9, 50));
}

TEST_F(Timers, ACallbackMayRemoveOtherTimersAndRestartItsOwn) {
  const Ref<Timer> other = Listen(view, 100, "z");
  timers.PlayTimer(view, "key", Clock::Now().AddSeconds(1), [&](int64_t left) {
    if (left >= 0) return;
    timers.RemoveTimer(other);
    Listen(view, 30);
  });
  // The timer ends on this tick and removes "z" before its turn, so 98 is not heard. The new timer
  // under the same key must outlive the end of the old one, or 29 would be missing.
  TickAfter(2);
  TickAfter(1);
  EXPECT_THAT(heard, ElementsAre(100, 30, 29));
}

TEST_F(Timers, ShowTheirSecondsInEveryLayout) {
  using enum TimerTextView::TimerViewType;
  // 90'061 seconds are a day, an hour, a minute and a second. Default shows the two largest units,
  // OnlyHoursMinutesSeconds drops the day, and the pair layout turns it into hours, giving 25:01.
  // OnlyHoursMinutes lifts 30 seconds to one minute but leaves 3630 at 01:00.
  const std::tuple<TimerTextView::TimerViewType, int64_t, const char*> cases[] = {
      {Default, 90'061, "01d 01h"},
      {Default, 3720, "01h 02m"},
      {Default, -1, "00m 00s"},
      {OnlyHoursMinutesSeconds, 90'061, "01:01:01"},
      {OnlyHoursMinutesSecondsHideHourIfZeroHour, 59, "00:59"},
      {OnlyHoursMinutesSecondsHideHourIfZeroHour, 3600, "01:00:00"},
      {OnlyHoursMinutes, 30, "00:01"},
      {OnlyHoursMinutes, 3630, "01:00"},
      {OnlyPairHourMinutesSeconds, 90'061, "25:01"},
      {OnlyPairHourMinutesSeconds, 59, "00:59"},
  };
  for (const auto& [type, seconds, text] : cases)
    EXPECT_EQ(TimerTextView::TransformSecondsToFormat(seconds, type), text);
  // A wait of days that keeps them, as the book's reward and the visitor's button do, is not read as hours.
  for (const auto& [type, seconds, text] : {std::tuple(OnlyHoursMinutesSeconds, 90'061, "01d 01h"),
                                            {OnlyHoursMinutesSeconds, 3661, "01:01:01"},
                                            {OnlyHoursMinutesSecondsHideHourIfZeroHour, 172'800, "02d 00h"},
                                            {OnlyHoursMinutesSecondsHideHourIfZeroHour, 59, "00:59"}}) {
    EXPECT_EQ(TimerTextView::TransformSecondsToFormat(seconds, type, TimerTextView::Days::Shown), text) << seconds;
  }
  // Only the largest unit is shown, and a time below zero counts as none left.
  for (const auto& [seconds, text] : {std::pair(7200, "2h"), {60, "1m"}, {59, "59s"}, {-5, "0s"}}) {
    EXPECT_EQ(EasyStartMechanicData::GetConvertedTime(seconds), text);
  }
}

}  // namespace
}  // namespace morvane::frame
