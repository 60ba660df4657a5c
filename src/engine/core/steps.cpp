/*
 * Walks a chain of callbacks: the closure given to a step shares ownership of the chain, so it
 * outlives RunInOrder, and calling it starts the next index.
 */
#include "engine/core/steps.h"

#include <memory>

namespace morvane {
namespace {

struct Chain {
  Owner owner;
  std::vector<ChainStep> steps;
  Action done;
};

void RunFrom(const std::shared_ptr<Chain>& chain, size_t index) {
  if (!chain->owner.IsAlive()) return;
  if (index >= chain->steps.size()) return Call(chain->done);
  // One flag per step, shared by all copies of its callback.
  auto called = std::make_shared<bool>(false);
  chain->steps[index]([chain, index, called] {
    if (std::exchange(*called, true)) return;
    RunFrom(chain, index + 1);
  });
}

}  // namespace

void RunInOrder(Owner owner, std::vector<ChainStep> steps, Action done) {
  RunFrom(std::make_shared<Chain>(Chain{owner, std::move(steps), std::move(done)}), 0);
}

}  // namespace morvane
