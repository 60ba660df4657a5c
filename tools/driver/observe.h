#pragma once

#include "engine/io/json.h"

// What the driver can tell of the game. Looking changes nothing.
namespace morvane::driver {

// The screen, the open windows and the level in play.
Json GameState();

// The nodes that can be seen or tapped, from back to front.
Json VisibleTree();

// What owns the live tweens, tasks and subscriptions, counted by owner, most first.
Json Owners();

}  // namespace morvane::driver
