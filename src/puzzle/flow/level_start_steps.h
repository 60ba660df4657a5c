#pragma once

#include <functional>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace morvane::puzzle {

// What a feature's step hears of the level that is starting.
struct LevelStartContext {
  bool isDailyLevel = false;
  bool isGrandCruise = false;
};

// A feature's step in the start of every level, such as a screen that covers the game until the player taps it. The
// level's start goes on only once every step called `proceed`, each exactly once; a step with nothing to show calls it
// at once.
using LevelStartStep = std::function<void(const LevelStartContext& level, Action proceed)>;

// The steps, in the order in which they run; filled at start-up.
std::vector<LevelStartStep>& LevelStartSteps();

// Runs the steps one after another and then `done`; nothing runs after `owner` went.
void RunLevelStartSteps(Owner owner, const LevelStartContext& level, Action done);

}  // namespace morvane::puzzle
