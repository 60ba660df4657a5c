/*
 * Starts each job on its own thread and keeps its future in a list that the main loop polls
 * through Deliver.
 */
#include "engine/task/worker.h"

#include <list>

#include "engine/scene/world.h"

namespace morvane::worker {
namespace {

struct Job {
  Owner owner;
  Action done;
  std::int64_t frame;
  std::future<void> work;

  // The frame check holds back even work that ended at once, so `done` never runs in the frame of
  // its Run.
  bool IsDue() const {
    return frame != world::FrameCount() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
};

std::list<Job>& Jobs() {
  static std::list<Job> jobs;
  return jobs;
}

}  // namespace

void Run(Owner owner, Action work, Action done) {
  Jobs().push_back({owner, std::move(done), world::FrameCount(), std::async(std::launch::async, std::move(work))});
}

void WaitUntilIdle() {
  for (const Job& job : Jobs()) job.work.wait();
}

void Deliver() {
  for (auto place = Jobs().begin(); place != Jobs().end();) {
    if (!place->IsDue()) {
      ++place;
      continue;
    }
    // Taken off the list before `done` runs, which may itself call Run and append.
    Job job = std::move(*place);
    place = Jobs().erase(place);
    Shielded("Background work", [&job] {
      job.work.get();
      if (job.owner.IsAlive()) Call(job.done);
    });
  }
}

void Clear() { Jobs().clear(); }

}  // namespace morvane::worker
