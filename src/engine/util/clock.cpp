/*
 * Serves UTC and local time from one atomic tick count, which overrides the system clock unless it
 * holds the sentinel.
 */
#include "engine/util/clock.h"

#include <atomic>
#include <ctime>

namespace morvane {
namespace {

// A DateTime clamps its ticks to 0 or more, so -1 can never be a time that was set.
constexpr int64_t kNotSet = -1;
std::atomic<int64_t> setTicks = kNotSet;

}  // namespace

DateTime Clock::UtcNow() {
  // A single read keeps the test and the value consistent when another thread calls Set or
  // FollowSystem.
  if (const int64_t ticks = setTicks; ticks != kNotSet) return DateTime(ticks);
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

DateTime Clock::Now() {
  const DateTime utc = UtcNow();
  if (setTicks != kNotSet) return utc;
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc + TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

void Clock::Set(DateTime now) { setTicks = now.Ticks(); }
void Clock::FollowSystem() { setTicks = kNotSet; }

}  // namespace morvane
