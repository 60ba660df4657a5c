/*
 * Keeps the one set of kitchen hooks, built on first use, and adapts its entry steps to the common
 * chain runner.
 */
#include "meta/kitchen/kitchen_hooks.h"

#include "engine/core/steps.h"

namespace morvane::meta {

KitchenHooks& Kitchen() {
  static KitchenHooks hooks;
  return hooks;
}

void RunKitchenSteps(Owner kitchen, bool isSessionStart, const std::vector<KitchenHooks::Step>& steps, Action done) {
  std::vector<ChainStep> chain;
  for (const KitchenHooks::Step& step : steps) {
    // Captures the step by copy, so the chain does not depend on the list while it runs.
    chain.push_back([isSessionStart, step](Action next) { step(isSessionStart, std::move(next)); });
  }
  RunInOrder(kitchen, std::move(chain), std::move(done));
}

}  // namespace morvane::meta
