#pragma once

namespace morvane::puzzle {
class GameScreen;
class MechanicsManager;
}  // namespace morvane::puzzle

namespace morvane::engagement {

// Plugs the weekly events into the game: their start-of-level window, the kitchen's button, what the other start
// rules ask of them, the gift tutorial's target and the names of their gift places in the reports.
void RegisterEvents();

// The mechanic that hides the items on letters, and the game screen's button.
void AddEventsMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen);

}  // namespace morvane::engagement
