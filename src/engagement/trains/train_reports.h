#pragma once

#include <cstdint>

namespace morvane::engagement {

// Trains ran at the start of a level: how many, and the minutes left of unlimited trains.
struct TrainMechanicActivateReportEvent {
  static void Send(int count, int64_t timerMinutes, bool isDailyLevel);
};

// The trains' tutorial shows (true) or is tapped away.
struct TrainsMechanicTutorialReportEvent {
  static void Send(bool show, bool isDailyLevel);
};

// The trains that the player holds, in the profile.
struct TrainsUserProperty {
  static void Send();
};

}  // namespace morvane::engagement
