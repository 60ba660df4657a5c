#pragma once

namespace morvane::engagement {

// Plugs the trains into the game as a good: their price, their stock and its counter, the trains in gifts, in links
// and in the cloud save, and the level whose start they take from the day's letters.
void RegisterTrains();

}  // namespace morvane::engagement
