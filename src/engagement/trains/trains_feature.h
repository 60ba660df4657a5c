#pragma once

namespace morvane::engagement {

// Plugs the trains into the game: the trains in gifts, and the level whose start they take from the day's letters.
void RegisterTrains();

}  // namespace morvane::engagement
