#pragma once

#include <string>

// The runs that measure the budgets. Each runs in a process of its own, so that its time and memory are its own.
namespace morvane::budgets {

// The levels of the game, after which the grand tour goes on through its towns.
inline constexpr int kLevels = 2005;

// A run that times a launch says on this descriptor, with one byte, that its last frame is drawn and finished: what
// follows, the ending of the program, is not part of the launch.
inline constexpr int kDrawnDescriptor = 3;
inline constexpr const char* kDrawnVariable = "MORVANE_BUDGETS_DRAWN";

// Opens the game's window and draws one empty frame: the "bare" program of the budgets.
int Bare();
// Starts the game on a fresh data folder and stops at its first drawn frame, or once a level is on screen.
int Launch(bool untilLevel, const std::string& folder);
// Plays that many levels as a quick player would, or as fast as the game lets it, and writes what it measured as JSON
// to `result`.
int Play(const std::string& folder, const std::string& result, int levels, bool isLong);

}  // namespace morvane::budgets
