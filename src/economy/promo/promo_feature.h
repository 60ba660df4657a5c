#pragma once

namespace morvane::economy {

// Plugs the sale into the game: its start-of-level window, its hold on the store's opening, its timer in the kitchen,
// and its end when advertising is bought off.
void RegisterPromo();

}  // namespace morvane::economy
