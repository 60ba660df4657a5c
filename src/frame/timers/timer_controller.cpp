/*
 * Counts shared timers down from one loop, which starts with the first PlayTimer. Each tick works
 * on a copy of the registry, turns the clock into seconds left and raises the callbacks, which may
 * themselves change the registry. A timer leaves the registry when it ends or when nobody listens
 * any more.
 */
#include "frame/timers/timer_controller.h"

#include "engine/task/waits.h"
#include "engine/util/clock.h"

namespace morvane::frame {
namespace {

constexpr float kTickSeconds = 0.3f;
constexpr int64_t kEnded = -1;

}  // namespace

void Timer::RemoveCallbacks(Owner owner) {
  _callbacks.Unsubscribe(owner);
  // May destroy this timer, so no use of its members may follow.
  if (!_callbacks.HasSubscribers()) TimerController::Instance().RemoveTimer(this);
}

// Zero lasts until half a second past the finish: -0.5 gives 0, and -0.6 gives -1, the end.
int64_t Timer::SecondsLeft(DateTime now) const {
  // Halves round to the even neighbour.
  return std::max<int64_t>(kEnded, std::llrint((_finish - now).TotalSeconds()));
}

Ref<Timer> TimerController::PlayTimer(Owner owner, std::string_view key, DateTime finish, Callback callback) {
  if (!_loop.IsRunning()) _loop = Spawn(this, TickForever());

  if (const auto found = _timers.find(key); found != _timers.end() && found->second->_callbacks.HasSubscribers()) {
    const std::shared_ptr<Timer> joined = found->second;
    joined->_callbacks.Subscribe(owner, std::move(callback));
    Update(joined, Clock::Now());
    return joined.get();
  }

  // Registered only after its first call, so that a callback which hears -1 can start a new timer under the same key.
  const auto timer = std::make_shared<Timer>(std::string(key), finish);
  _timers.erase(timer->Key());
  timer->_callbacks.Subscribe(owner, std::move(callback));
  timer->_callbacks.Raise(timer->SecondsLeft(Clock::Now()));
  // If the callback has started a timer under this key, that one stays and is returned.
  return _timers.try_emplace(timer->Key(), timer).first->second.get();
}

void TimerController::RemoveTimer(const Timer* timer) {
  if (timer && IsRegistered(*timer)) _timers.erase(_timers.find(timer->Key()));
}

void TimerController::UpdateTimer() {
  const DateTime now = Clock::Now();
  // Moved out so that a nested tick gets a vector of its own. The shared pointers keep removed
  // timers alive during the loop.
  auto timers = std::move(_snapshot);
  for (const auto& [key, timer] : _timers) timers.push_back(timer);
  for (const auto& timer : timers) {
    if (IsRegistered(*timer)) Shielded("A timer's callback", [&] { Update(timer, now); });
  }
  timers.clear();
  _snapshot = std::move(timers);
}

Task<> TimerController::TickForever() {
  while (true) {
    co_await Delay(kTickSeconds);
    UpdateTimer();
  }
}

void TimerController::Update(const std::shared_ptr<Timer>& timer, DateTime now) {
  const int64_t secondsLeft = timer->SecondsLeft(now);
  // Removed before the callbacks run, so that one which hears -1 can start this key anew.
  if (secondsLeft == kEnded || !timer->_callbacks.HasSubscribers()) RemoveTimer(timer.get());
  timer->_callbacks.Raise(secondsLeft);
}

bool TimerController::IsRegistered(const Timer& timer) const {
  const auto found = _timers.find(timer.Key());
  // Compares the address, because a newer timer may hold the same key.
  return found != _timers.end() && found->second.get() == &timer;
}

}  // namespace morvane::frame
