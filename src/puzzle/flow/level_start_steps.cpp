/*
 * Turns the shared list of steps into a chain in which each link starts the following one through
 * `next`.
 */
#include "puzzle/flow/level_start_steps.h"

#include "engine/core/steps.h"

namespace morvane::puzzle {

std::vector<LevelStartStep>& LevelStartSteps() {
  static std::vector<LevelStartStep> steps;
  return steps;
}

void RunLevelStartSteps(Owner owner, const LevelStartContext& level, Action done) {
  std::vector<ChainStep> chain;
  for (const LevelStartStep& step : LevelStartSteps()) {
    // Both are copied because a step may wait long after this call has returned.
    chain.push_back([level, step](Action next) { step(level, std::move(next)); });
  }
  RunInOrder(owner, std::move(chain), std::move(done));
}

}  // namespace morvane::puzzle
