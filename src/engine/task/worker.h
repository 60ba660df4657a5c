#pragma once

#include <future>
#include <type_traits>

#include "engine/core/action.h"
#include "engine/task/waits.h"

// Work off the main loop. It touches no store and no node, and owns what it reads: capture by value.
namespace morvane::worker {

// Runs `work` on a thread of its own, then `done` on the main loop in a later frame if the owner still lives.
void Run(Owner owner, Action work, Action done = {});

// The same for a task, which gets the result or the exception: auto parsed = co_await worker::Await([text] { ... });
template <class Work>
Task<std::invoke_result_t<Work>> Await(Work work) {
  auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
  auto result = job->get_future();
  co_await Callback([&job](Action done) { Run(Owner::Process(), [job] { (*job)(); }, std::move(done)); });
  co_return result.get();
}

// Blocks until all work has run. The driver does so before each frame, which makes its runs repeat exactly.
void WaitUntilIdle();

// For the main loop: calls `done` for the work that has ended; waits for all work and forgets it.
void Deliver();
void Clear();

}  // namespace morvane::worker
