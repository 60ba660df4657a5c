#pragma once

namespace morvane::puzzle {

// The looks of a tile.
struct StateViewHelper {
  enum class State {
    Default,    // A closed cell.
    Success,    // A cell of a finished word, or a letter being traced.
    Error,      // A letter of a refused word.
    Right,      // The moment in which a word is accepted.
    Duplicate,  // A word that was traced again.
    Hint,       // An open cell of an unfinished word.
    Bonus,      // A letter of a bonus word.
    LastWord,   // A frame around the cells of the only word left.
  };

  static constexpr int kStateCount = static_cast<int>(State::LastWord) + 1;
};

// Where a tile is used: in the grid, or in the strip that shows the word being traced.
enum class TileKind { Cell, Traced };

}  // namespace morvane::puzzle
