/*
 * Keeps a booster's unlimited period as a finish time in storage, so the period goes on across
 * runs, and counts down to it with a timer. The existence of the stored key is what marks the
 * period as active.
 */
#include "engagement/trains/easy_start_mechanic_data.h"

#include "engine/util/clock.h"
#include "frame/timers/timer_controller.h"

namespace morvane::engagement {

DateTime EasyStartMechanicData::FinishTimerDateTime() const { return frame::Storage::Read(FinishKey(), Clock::Now()); }

// With 10 minutes left, adding 30 gives 40. The new finish is stored before the timer restarts,
// because PlayTimer reads it from there.
void EasyStartMechanicData::AddTime(int64_t seconds) {
  // A finish that passed while the game was away must not eat into the new time.
  SetFinishTimerDateTime(std::max(FinishTimerDateTime(), Clock::Now()).AddSeconds(static_cast<double>(seconds)));
  ClearTimer();
  PlayTimer();
}

void EasyStartMechanicData::PlayTimer() {
  if (!IsActiveInfinity()) return;
  _timer = frame::TimerController::Instance().PlayTimer(this, Key() + "_timer", FinishTimerDateTime(),
                                                        [this](int64_t secondsLeft) { OnTimer(secondsLeft); });
}

void EasyStartMechanicData::OnTimer(int64_t secondsLeft) {
  _secondsLeft = secondsLeft;
  UpdateTimerEvent.Raise(secondsLeft);
  // Asked again, because a subscriber may have added time.
  if (_secondsLeft >= 0) return;
  frame::Storage::DeleteKey(FinishKey());
  ClearTimer();
}

void EasyStartMechanicData::ClearTimer() {
  _secondsLeft = 0;
  frame::TimerController::Instance().RemoveTimer(std::exchange(_timer, nullptr));
}

void EasyStartMechanicData::ActivateRetentionMechanic(int64_t seconds) {
  _lent = true;
  _secondsLeft = seconds;
}

int64_t EasyStartMechanicData::GetAvailableMinutesAtMoment() const {
  // Rounds down: 119 seconds count as 1 minute.
  return _lent || IsActiveInfinity() ? _secondsLeft / frame::kSecondsInMinute : 0;
}

AvailableTrainsData& AvailableTrains() {
  static auto* const trains = [] {
    auto* made = new AvailableTrainsData;
    made->PlayTimer();
    return made;
  }();
  return *trains;
}

}  // namespace morvane::engagement
