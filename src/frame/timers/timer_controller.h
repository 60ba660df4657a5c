#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/task/task.h"
#include "engine/util/date_time.h"
#include "frame/registry/singleton.h"

namespace morvane::frame {

inline constexpr int64_t kSecondsInMinute = 60;
inline constexpr int64_t kSecondsInHour = 60 * kSecondsInMinute;
inline constexpr int64_t kSecondsInDay = 24 * kSecondsInHour;

// A countdown to a time on the wall clock, shared by all who asked for its key. Keep it in a Ref.
class Timer : public Object {
 public:
  Timer(std::string key, DateTime finish) : _key(std::move(key)), _finish(finish) {}

  const std::string& Key() const { return _key; }
  // Stops calling this owner. The timer goes on while it has others.
  void RemoveCallbacks(Owner owner);

 private:
  friend class TimerController;

  int64_t SecondsLeft(DateTime now) const;

  std::string _key;
  DateTime _finish;
  Event<int64_t> _callbacks;
};

// Ticks every countdown about three times a second. A callback gets the whole seconds left, down to 0, and then -1
// when its timer ends; it may start and remove timers, also its own. It ends with its owner, and a timer with its last
// callback.
class TimerController : public Singleton<TimerController>, public Object {
 public:
  using Callback = std::function<void(int64_t secondsLeft)>;

  // Joins the timer of this key, whose finish then stands, or starts one. The callback is first called before this
  // returns. A finish in the past gives -1 now and once more at the next tick.
  Ref<Timer> PlayTimer(Owner owner, std::string_view key, DateTime finish, Callback callback);
  // Stops the timer for everyone who joined it. An empty Ref is harmless.
  void RemoveTimer(const Timer* timer);

  // One tick.
  void UpdateTimer();

 private:
  friend Singleton;
  TimerController() = default;

  Task<> TickForever();
  void Update(const std::shared_ptr<Timer>& timer, DateTime now);
  bool IsRegistered(const Timer& timer) const;

  std::map<std::string, std::shared_ptr<Timer>, std::less<>> _timers;
  // Kept between ticks for its capacity.
  std::vector<std::shared_ptr<Timer>> _snapshot;
  TaskHandle _loop;
};

}  // namespace morvane::frame
