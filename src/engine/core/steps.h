#pragma once

#include <functional>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace morvane {

// A step of a chain: it calls `next` once, when it is done, now or frames later.
using ChainStep = std::function<void(Action next)>;

// Runs the steps one after another, each when the one before it called back, and then `done`. Once `owner` is gone
// nothing more runs, and a step that calls back twice moves the chain on only once.
void RunInOrder(Owner owner, std::vector<ChainStep> steps, Action done);

}  // namespace morvane
