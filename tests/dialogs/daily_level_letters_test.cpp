#include "dialogs/tutorials/daily_level_letters.h"

#include <gmock/gmock.h>

#include "puzzle/grid/cell.h"
#include "puzzle/levels/level_description.h"

namespace morvane::dialogs {
namespace {

using puzzle::Cell;
using puzzle::GridPoint;

// c
// u
// p e n
const puzzle::LevelDescription kLevel(R"({"type":"crossword","words":["cup","pen"],
    "grid":{"size":{"x":3,"y":3},"positions":[{"direction":"bottom"},{"direction":"right","position":{"y":2}}]}})",
                                      0);

struct Board {
  Board() : cells(puzzle::IndexingLetters::Indexing(kLevel)) {}

  Cell& At(GridPoint point) { return *std::ranges::find(cells, point, &Cell::Position); }

  // The places of the lifted letters, and the word traced, with the pizza under `pizza`.
  std::pair<std::vector<GridPoint>, std::string> Choose(GridPoint pizza, bool bothWords) {
    At(pizza).IndexTypeMechanic = puzzle::Mechanic::DailyLevel;
    std::vector<const Cell*> all;
    for (const Cell& cell : cells) all.push_back(&cell);
    const DailyLevelLetters letters = ChooseDailyLevelLetters(all, bothWords);
    std::vector<GridPoint> points;
    for (const int index : letters.cells) points.push_back(cells[index].Position);
    return {points, letters.tracedWord ? letters.tracedWord->Value : ""};
  }

  std::vector<Cell> cells;
};

constexpr GridPoint C{0, 0}, U{0, 1}, P{0, 2}, E{1, 2}, N{2, 2};

TEST(DailyLevelLetters, LiftTheWordThroughThePizzaWithTheBottomOfItsColumnFirst) {
  const struct {
    GridPoint pizza;
    bool bothWords;
    std::vector<GridPoint> lifted;
    std::string traced;
  } cases[] = {
      // The first letter across and the last down: the row, and its trace, though the column has it at 2.
      {P, false, {P, E, N}, "pen"},
      // Inside a column only: the column, from its bottom; it is also the word traced.
      {U, false, {P, C, U}, "cup"},
      // Inside a row only: the row, even though its first letter also has a column.
      {E, false, {P, E, N}, "pen"},
      // The help shows both words through the pizza.
      {P, true, {P, C, U, E, N}, "pen"},
      {E, true, {P, E, N}, "pen"},
  };
  for (const auto& [pizza, bothWords, lifted, traced] : cases) {
    Board board;
    const auto [points, word] = board.Choose(pizza, bothWords);
    EXPECT_EQ(points, lifted) << "pizza at " << pizza.x << "," << pizza.y;
    EXPECT_EQ(word, traced) << "pizza at " << pizza.x << "," << pizza.y;
  }
}

TEST(DailyLevelLetters, AnOpenedPizzaCellLiftsNothing) {
  Board board;
  board.At(U).IsSuccessLetter = true;
  const auto [points, word] = board.Choose(U, false);
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(word, "");
}

}  // namespace
}  // namespace morvane::dialogs
