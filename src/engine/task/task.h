#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace morvane {

template <class T>
class Task;

namespace detail {

struct PromiseBase {
  struct ResumeCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      return self.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }
  void Rethrow() const {
    if (failure) std::rethrow_exception(failure);
  }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  T Take() {
    Rethrow();
    return std::move(*value);
  }
  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void Take() const { Rethrow(); }
};

struct RunningTask;

}  // namespace detail

// A coroutine on the main loop. It does nothing until it is awaited by another or handed to Spawn. Take parameters by
// value, and capture nothing in a coroutine lambda: references and captures are gone after the first wait.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    _handle.promise().caller = caller;
    return _handle;
  }
  T await_resume() { return _handle.promise().Take(); }

 private:
  friend struct detail::RunningTask;
  explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

  std::coroutine_handle<promise_type> _handle;
};

// A spawned task. Dropping the handle lets it run on.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<detail::RunningTask> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  // The task never continues from the wait that it is in, or from its next one if it cancels itself.
  void Cancel();

 private:
  std::weak_ptr<detail::RunningTask> _task;
};

// Runs the task up to its first wait now, and on from there until it ends or its owner does. An exception ends it and
// is logged.
TaskHandle Spawn(Owner owner, Task<> task);

namespace tasks {

void CancelAll(Owner owner);
int LiveCount();
// The owner of each live task, for finding what keeps them.
std::vector<Owner> LiveOwners();

// When in a frame a waiting task is looked at.
enum class Phase { Update, EndOfFrame };

// For the main loop.
void Resume(Phase phase);
void Clear();

}  // namespace tasks

// The base of everything that a task can wait for. A wait that is over already costs no frame.
class [[nodiscard]] Wait {
 public:
  virtual bool IsOver() = 0;
  virtual tasks::Phase GetPhase() const { return tasks::Phase::Update; }

  bool await_ready();
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

}  // namespace morvane
