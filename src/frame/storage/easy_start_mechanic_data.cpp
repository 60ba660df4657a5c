/*
 * Counts down to a finish time that is kept in the store. AddTime moves the finish and restarts
 * the timer, whose calls reach OnTimer; that tells the subscribers and, below zero seconds,
 * deletes the finish. Lent time has no stored finish, only the seconds in memory.
 */
#include "frame/storage/easy_start_mechanic_data.h"

#include "engine/util/clock.h"
#include "engine/util/strings.h"
#include "frame/localization/localized.h"
#include "frame/timers/timer_controller.h"

namespace morvane::frame {

DateTime EasyStartMechanicData::FinishTimerDateTime() const { return Storage::Read(FinishKey(), Clock::Now()); }

void EasyStartMechanicData::AddTime(int64_t seconds) {
  // A finish that passed while the game was away must not eat into the new time.
  SetFinishTimerDateTime(std::max(FinishTimerDateTime(), Clock::Now()).AddSeconds(static_cast<double>(seconds)));
  // The running timer was started with the old finish, so it is removed before a new one replaces
  // it.
  ClearTimer();
  PlayTimer();
}

void EasyStartMechanicData::PlayTimer() {
  if (!IsActiveInfinity()) return;
  _timer = TimerController::Instance().PlayTimer(this, Key() + "_timer", FinishTimerDateTime(),
                                                 [this](int64_t secondsLeft) { OnTimer(secondsLeft); });
}

void EasyStartMechanicData::OnTimer(int64_t secondsLeft) {
  _secondsLeft = secondsLeft;
  // A subscriber that calls AddTime resets `_secondsLeft` through ClearTimer, so the negative
  // count is gone and the new finish is not deleted.
  UpdateTimerEvent.Raise(secondsLeft);
  // Asked again, because a subscriber may have added time.
  if (_secondsLeft >= 0) return;
  Storage::DeleteKey(FinishKey());
  ClearTimer();
}

void EasyStartMechanicData::ClearTimer() {
  _secondsLeft = 0;
  TimerController::Instance().RemoveTimer(std::exchange(_timer, nullptr));
}

void EasyStartMechanicData::ActivateRetentionMechanic(int64_t seconds) {
  _lent = true;
  _secondsLeft = seconds;
}

int64_t EasyStartMechanicData::GetAvailableMinutesAtMoment() const {
  return _lent || IsActiveInfinity() ? _secondsLeft / kSecondsInMinute : 0;
}

// Uses the largest unit that fits and drops the remainder: 7199 seconds give 1 hour, and -5 gives
// 0 seconds.
std::string EasyStartMechanicData::GetConvertedTime(int64_t seconds) {
  const auto in = [&](std::string_view key, int64_t unit) {
    return strings::Format(Localized::Instance().GetLanguageText(key), std::max<int64_t>(0, seconds) / unit);
  };
  if (seconds >= kSecondsInHour) return in("timer_hour", kSecondsInHour);
  return seconds >= kSecondsInMinute ? in("timer_minutes", kSecondsInMinute) : in("timer_seconds", 1);
}

}  // namespace morvane::frame
