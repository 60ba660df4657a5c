#include "fuzz/fuzz_target.h"
#include "puzzle/grid/cell.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/state/board_text.h"

// A board as it was saved in the player's store, restored onto a crossword of the shipped set.
namespace morvane::fuzz {
namespace {

constexpr std::string_view kLevel =
    R"({"version":1,"type":"crossword","words":["ice","pie","epic","piece"],"mechanics":["standard"],)"
    R"("grid":{"size":{"x":5,"y":5},"positions":[{"direction":"bottom","position":{"x":4,"y":0}},)"
    R"({"direction":"bottom","position":{"x":2,"y":0}},{"direction":"bottom","position":{"x":0,"y":1}},)"
    R"({"direction":"right","position":{"x":0,"y":2}}]},"bonusWords":["pec","pee","pic","pice"]})";

void SavedBoard(std::string_view bytes) {
  static const puzzle::LevelDescription level(kLevel, 100);
  std::vector<puzzle::Cell> cells = puzzle::IndexingLetters::Indexing(level);
  if (!puzzle::BoardText::Restore(bytes, level, cells)) return;
  // What was restored is saved again as the game would at its next step.
  std::string text;
  for (const puzzle::Cell& cell : cells) puzzle::BoardText::Append(text, cell);
  std::vector<puzzle::Cell> again = puzzle::IndexingLetters::Indexing(level);
  if (!puzzle::BoardText::Restore(text, level, again)) __builtin_trap();
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("saved_board", morvane::fuzz::SavedBoard)
