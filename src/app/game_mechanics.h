#pragma once

namespace morvane::puzzle {
class GameScreen;
class MechanicsManager;
}  // namespace morvane::puzzle

namespace morvane::app {

// Adds every mechanic that takes part in levels.
void AddMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen);

}  // namespace morvane::app
