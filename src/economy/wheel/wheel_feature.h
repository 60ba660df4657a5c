#pragma once

namespace morvane::economy {

// Plugs the wheel of fortune into the game: its start-of-level window, its kitchen button and tutorial, its spins a
// day, its first-run date, its reminder and the spins that gifts may hold.
void RegisterWheel();

}  // namespace morvane::economy
