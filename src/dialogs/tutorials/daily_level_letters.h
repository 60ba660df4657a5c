#pragma once

#include <span>
#include <vector>

namespace morvane::puzzle {
struct Cell;
struct Word;
}  // namespace morvane::puzzle

namespace morvane::dialogs {

// What the daily-level explanations show of the board: the letters of a word through the first closed cell that hides
// the day's pizza, the bottom of its column first so that the text and the glove sit under it.
struct DailyLevelLetters {
  // Places in the given cells, in the order in which they are lifted.
  std::vector<int> cells;
  // The word that the second explanation traces on the pizza; null when no closed cell hides the pizza.
  const puzzle::Word* tracedWord = nullptr;
};

// `bothWords`: the help after words that missed the pizza shows the words across and down through it.
DailyLevelLetters ChooseDailyLevelLetters(std::span<const puzzle::Cell* const> cells, bool bothWords);

}  // namespace morvane::dialogs
