#pragma once

#include "engine/util/date_time.h"

namespace morvane {

// The one source of the date and time, readable from any thread. It follows the system until it is set; from then on
// it moves only when it is advanced, and local time is UTC, so that a run repeats on any machine.
class Clock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static int64_t UnixSeconds() { return (UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond; }

  static void Set(DateTime now);
  static void Advance(TimeSpan span) { Set(Now() + span); }
  static void FollowSystem();
};

}  // namespace morvane
