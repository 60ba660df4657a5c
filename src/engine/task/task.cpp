#include "engine/task/task.h"

#include <algorithm>
#include <vector>

#include "engine/core/action.h"

namespace morvane {
namespace detail {

// A spawned task, and the wait in which the innermost of its coroutines stands.
struct RunningTask {
  RunningTask(Owner owner, Task<> body) : owner(owner), task(std::move(body)), innermost(task._handle) {}

  bool IsOver() const { return ended || !owner.IsAlive(); }

  void Continue() {
    RunningTask* const outer = std::exchange(current, this);
    wait = nullptr;
    innermost.resume();
    current = outer;
    if (!task._handle.done()) return;
    ended = true;
    Shielded("A task", [this] { task.await_resume(); });
  }

  void ContinueIfDue(tasks::Phase phase) {
    if (IsOver() || !wait || wait->GetPhase() != phase) return;
    bool due = false;
    if (!Shielded("A task's condition", [&] { due = wait->IsOver(); })) ended = true;
    if (due && !ended) Continue();
  }

  static inline RunningTask* current = nullptr;

  Owner owner;
  Task<> task;
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;
  bool ended = false;
};

}  // namespace detail

namespace {

using detail::RunningTask;

std::vector<std::shared_ptr<RunningTask>>& Running() {
  static auto* const running = new std::vector<std::shared_ptr<RunningTask>>;
  return *running;
}

// Ending a coroutine runs the destructors of its locals, which may spawn, so the list is put in order first.
void DropEnded() {
  std::vector<std::shared_ptr<RunningTask>> ended;
  for (auto& task : Running()) {
    if (task->IsOver()) ended.push_back(std::move(task));
  }
  std::erase(Running(), nullptr);
}

}  // namespace

// A task that has cancelled itself stops even at a wait that is over.
bool Wait::await_ready() { return !RunningTask::current->IsOver() && IsOver(); }

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  RunningTask::current->innermost = waiter;
  RunningTask::current->wait = this;
}

bool TaskHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsOver();
}

void TaskHandle::Cancel() {
  if (const auto task = _task.lock()) task->ended = true;
}

TaskHandle Spawn(Owner owner, Task<> task) {
  if (!owner.IsAlive()) return {};
  const auto running = std::make_shared<RunningTask>(owner, std::move(task));
  Running().push_back(running);
  running->Continue();
  return TaskHandle(running);
}

namespace tasks {

void CancelAll(Owner owner) {
  for (const auto& task : Running()) {
    if (task->owner == owner) task->ended = true;
  }
}

int LiveCount() {
  return static_cast<int>(std::ranges::count_if(Running(), [](const auto& task) { return !task->IsOver(); }));
}

std::vector<Owner> LiveOwners() {
  std::vector<Owner> owners;
  for (const auto& task : Running()) {
    if (!task->IsOver()) owners.push_back(task->owner);
  }
  return owners;
}

void Resume(Phase phase) {
  for (std::size_t i = 0, count = Running().size(); i < count; ++i) Running()[i]->ContinueIfDue(phase);
  DropEnded();
}

void Clear() { std::exchange(Running(), {}); }

}  // namespace tasks
}  // namespace morvane
