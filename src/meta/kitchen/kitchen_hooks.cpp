#include "meta/kitchen/kitchen_hooks.h"

#include "engine/core/steps.h"
#include "meta/kitchen/kitchen_controller.h"

namespace morvane::meta {

KitchenHooks& Kitchen() {
  static KitchenHooks hooks;
  return hooks;
}

void RunKitchenSteps(KitchenController& kitchen, bool isSessionStart, const std::vector<KitchenHooks::Step>& steps,
                     Action done) {
  std::vector<ChainStep> chain;
  for (const KitchenHooks::Step& step : steps) {
    chain.push_back([&kitchen, isSessionStart, step](Action next) { step(kitchen, isSessionStart, std::move(next)); });
  }
  RunInOrder(&kitchen, std::move(chain), std::move(done));
}

}  // namespace morvane::meta
