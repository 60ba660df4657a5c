/*
 * Collects actions under a lock and runs them from a task that wakes once a frame. Enqueue stamps
 * what other threads post with the current frame, and Drain holds back whatever bears the stamp of
 * the frame it is in.
 */
#include "frame/registry/main_thread_dispatcher.h"

#include <algorithm>

#include "engine/core/main_thread.h"
#include "engine/scene/world.h"
#include "engine/task/waits.h"

namespace morvane::frame {

MainThreadDispatcher::MainThreadDispatcher() {
  if (IsMainThread()) ActivateIfNeed();
}

void MainThreadDispatcher::Enqueue(Action action) {
  if (!action) return;
  std::optional<std::int64_t> frame;
  // A post from the main loop keeps no stamp, which equals no frame number, so the next pass of
  // Drain takes it.
  if (!IsMainThread()) frame = world::FrameCountOnAnyThread();
  const std::lock_guard guard(_lock);
  _sharedExecutionQueue.push_back({frame, std::move(action)});
}

void MainThreadDispatcher::Enqueue(Owner owner, Action action) {
  if (action) Enqueue(WhileAlive(owner, std::move(action)));
}

void MainThreadDispatcher::ActivateIfNeed() {
  ExpectMainThread("the main loop's queue");
  if (!_drain.IsRunning()) _drain = Spawn(Owner::Process(), Drain());
}

Task<> MainThreadDispatcher::Drain() {
  std::vector<Action> due;
  while (true) {
    co_await NextFrame();
    {
      const std::lock_guard guard(_lock);
      // A frame other than this one is an earlier one, or one of a world that has since started again.
      const auto [firstDue, end] = std::ranges::stable_partition(
          _sharedExecutionQueue, [now = world::FrameCount()](const Posted& posted) { return posted.frame == now; });
      // The partition puts what must wait in front and the due actions behind, both in their old
      // order. In frame 8, with stamps 7, 8 and none, the first and the last run now and the
      // second stays.
      for (auto place = firstDue; place != end; ++place) due.push_back(std::move(place->action));
      _sharedExecutionQueue.erase(firstDue, end);
    }
    // Run after the lock is released, because an action may post another, and locking this mutex
    // twice on one thread is not allowed. Such a post waits for a later pass.
    for (const Action& action : due) Shielded("A posted action", action);
    due.clear();
  }
}

}  // namespace morvane::frame
