#pragma once

namespace morvane::puzzle {
class GameScreen;
class MechanicsManager;
}  // namespace morvane::puzzle

namespace morvane::engagement {

// Lets the visitors hold the board while one is about, so that no weekly event starts under it.
void RegisterVisitors();

// The visitors that come once a run (the ladybug, the butterflies and the train) with their side button, and the
// trains that run along the words at a level's start.
void AddVisitorsMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen);

}  // namespace morvane::engagement
