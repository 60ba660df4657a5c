#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/action.h"
#include "engine/task/task.h"
#include "frame/registry/singleton.h"

namespace morvane::frame {

// Takes actions from any thread and runs them on the main loop, once a frame, in the order they came. One that is
// posted by another thread waits for the frame after the one in which it came, however soon in that frame the thread
// was done, so that a run whose background work is waited for each frame repeats exactly. One that throws is logged,
// and the rest still run.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
 public:
  // An unset action is ignored.
  void Enqueue(Action action);
  // For work that belongs to an object, which may be gone by the time the main loop comes to it.
  void Enqueue(Owner owner, Action action);

  // Makes sure that the queue is being run; on the main loop only. What was posted before waits until then.
  void ActivateIfNeed();

 private:
  friend Singleton;
  // Another thread may be the first to post, and may not start the queue's task.
  MainThreadDispatcher();

  Task<> Drain();

  std::mutex _lock;
  struct Posted {
    // The frame in which another thread posted it; none for the main loop's own.
    std::optional<std::int64_t> frame;
    Action action;
  };

  std::vector<Posted> _sharedExecutionQueue;
  TaskHandle _drain;
};

}  // namespace morvane::frame
