#pragma once

#include "engine/scene/world.h"
#include "engine/task/worker.h"

namespace morvane::test {

// Runs frames of this process's world as the driver does: work off the main loop ends before each, and after the last.
inline void RunFramesWithWorkers(int count) {
  for (int frame = 0; frame < count; ++frame) {
    worker::WaitUntilIdle();
    world::Step(1.0f / 60);
  }
  worker::WaitUntilIdle();
}

}  // namespace morvane::test
