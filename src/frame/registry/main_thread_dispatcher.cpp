#include "frame/registry/main_thread_dispatcher.h"

#include "engine/core/main_thread.h"
#include "engine/task/waits.h"

namespace morvane::frame {

MainThreadDispatcher::MainThreadDispatcher() {
  if (IsMainThread()) ActivateIfNeed();
}

void MainThreadDispatcher::Enqueue(Action action) {
  if (!action) return;
  const std::lock_guard guard(_lock);
  _sharedExecutionQueue.push_back(std::move(action));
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
      due.swap(_sharedExecutionQueue);
    }
    for (const Action& action : due) Shielded("A posted action", action);
    due.clear();
  }
}

}  // namespace morvane::frame
