#pragma once

namespace morvane::economy {

// Plugs the store into the game: the coin counters' tap, the strip under the level-complete window, and the coin
// counter as the target of the tutorial about switching advertising off.
void RegisterStore();

}  // namespace morvane::economy
