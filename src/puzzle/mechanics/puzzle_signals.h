#pragma once

#include <vector>

#include "engine/core/event.h"

namespace morvane::puzzle {

class LetterSelectView;
class LetterView;

// What the player does on the pizza and the board, for any mechanic to follow; each subscription ends with its owner.
struct PuzzleSignals {
  // A letter of the pizza was taken, traced or tapped; with how many are taken now.
  Event<int> LetterSelected;
  // The taken letters were let go, as their word was checked or the tapping cancelled.
  Event<> LettersReleased;
  // A hint opens this cell.
  Event<LetterView&> HintUsed;
  // The pizza's letters were shuffled.
  Event<> Shuffled;
  // The pizza's letters were given their hit areas anew, as a letter was taken or let go.
  Event<const std::vector<LetterSelectView*>&> HitAreasSized;
};

// The game's own.
PuzzleSignals& Signals();

}  // namespace morvane::puzzle
