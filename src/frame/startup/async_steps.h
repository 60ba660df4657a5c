#pragma once

#include "engine/task/task.h"
#include "engine/task/waits.h"
#include "engine/util/clock.h"

namespace morvane::frame {

// Cuts start-up into frames, so that the loading screen keeps moving: `co_await breakerHelper.Await()` after a piece
// of work gives up the frame if the budget has been spent since the last time that it did. The first call always does.
class BreakerHelper {
 public:
  explicit BreakerHelper(double maxTotalMilliseconds) : _maxTotalMilliseconds(maxTotalMilliseconds) {}

  Task<> Await() {
    if ((Clock::Now() - _dateTime).TotalMilliseconds() <= _maxTotalMilliseconds) co_return;
    _dateTime = Clock::Now();
    co_await NextFrame();
  }

 private:
  double _maxTotalMilliseconds;
  DateTime _dateTime;
};

// A service that gets itself ready at start-up. Services wake one after the other, in the main scene's order, and the
// breaker outlives them all.
class IAsyncAwake {
 public:
  virtual Task<> AwakeCall(BreakerHelper& breakerHelper) = 0;

 protected:
  ~IAsyncAwake() = default;
};

// A service with work to do once all of them are awake.
class IAsyncStart {
 public:
  virtual Task<> StartCall(BreakerHelper& breakerHelper) = 0;

 protected:
  ~IAsyncStart() = default;
};

}  // namespace morvane::frame
