#pragma once

#include "frame/storage/counters.h"

namespace morvane::frame {
class Timer;
}

namespace morvane::engagement {

enum class EasyStartMechanicType { Train };

// A booster that is counted, but may also be unlimited for a time or be lent by a visitor.
class EasyStartMechanicData : public frame::AmountData, public Object {
 public:
  EasyStartMechanicData(std::string_view key, std::string_view spriteText, EasyStartMechanicType type)
      : frame::AmountData(key, spriteText), _type(type) {}

  EasyStartMechanicType MechanicType() const { return _type; }

  // The unlimited period. Without one, its finish is the time of asking.
  bool IsActiveInfinity() const { return frame::Storage::HasKey(FinishKey()); }
  DateTime FinishTimerDateTime() const;
  void SetFinishTimerDateTime(DateTime finish) { frame::Storage::SetDateTime(FinishKey(), finish); }
  // Starts a period, or lengthens the one that runs.
  void AddTime(int64_t seconds);
  // Counts down to the stored finish, which is deleted when it has passed.
  void PlayTimer();
  void ClearTimer();

  // A loan lasts only for this run.
  bool IsActiveRetentionMechanic() const { return _lent; }
  void ActivateRetentionMechanic(int64_t seconds);
  void DisableRetentionMechanic() { _lent = false; }

  // The whole minutes left of the period or the loan.
  int64_t GetAvailableMinutesAtMoment() const;

  // The seconds left of the period, and -1 when it has ended.
  Event<int64_t> UpdateTimerEvent;

 private:
  std::string FinishKey() const { return Key() + "_timer_finish"; }
  void OnTimer(int64_t secondsLeft);

  EasyStartMechanicType _type;
  Ref<frame::Timer> _timer;
  int64_t _secondsLeft = 0;
  bool _lent = false;
};

struct AvailableTrainsData : EasyStartMechanicData {
  AvailableTrainsData()
      : EasyStartMechanicData(
            "available_trains",
            R"(<space=0.5em><voffset=0.3em><size=60%><sprite name="train_white"></size></voffset><space=-0.3em>)",
            EasyStartMechanicType::Train) {}
};

// The player's trains, first reached on the main loop, which starts the countdown of their unlimited period.
AvailableTrainsData& AvailableTrains();

}  // namespace morvane::engagement
