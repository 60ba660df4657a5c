/*
 * Checks which closed cell a hint opens, which cells lightning takes and how coins are paid back.
 * The hint tests lay a small level out on a Board, set open flags and mechanics directly on its
 * cells, and hand pointers to those cells to the HintRules functions. A chosen cell is compared by
 * its address, so the cells must stay in place while a list of them is in use. The random
 * generators have fixed seeds, which keeps the draws repeatable.
 */
#include "mechanics/hints/hint_rules.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/util/random.h"
#include "puzzle/levels/level_description.h"

namespace morvane::mechanics {
namespace {

using puzzle::Cell;
using puzzle::LevelDescription;
using puzzle::Mechanic;
using Type = HintRules::HintLogicType;

// c a t
//     a
//     b
const LevelDescription kCrossword(R"({"type":"crossword","words":["cat","tab"],
    "grid":{"size":{"x":3,"y":3},"positions":[{"direction":"right"},{"direction":"bottom","position":{"x":2}}]}})",
                                  0);
// In a list x is the place in the word and y the word itself, so (3, 2) is the last letter of
// NEST.
const LevelDescription kList(R"({"type":"list","words":["net","ten","nest"]})", 0);

// The cells of a level, and the letters of those still closed.
struct Board {
  // The level is kept by reference and must outlive the board, which is why both levels are
  // constants of the file.
  explicit Board(const LevelDescription& level) : level(level), cells(puzzle::IndexingLetters::Indexing(level)) {}

  HintRules::Cells All() {
    HintRules::Cells all;
    for (Cell& cell : cells) all.push_back(&cell);
    return all;
  }
  // Built anew from the flags on every call, so a list taken before a cell was opened still holds
  // that cell.
  HintRules::Cells Closed() {
    HintRules::Cells closed = All();
    std::erase_if(closed, [](const Cell* cell) { return cell->IsSuccessLetter; });
    return closed;
  }
  // The position must belong to the level. The crossword has no cell at (0, 1), for example, and
  // the search result is dereferenced without a test.
  Cell& At(int x, int y) { return *std::ranges::find(cells, puzzle::GridPoint{x, y}, &Cell::Position); }

  const LevelDescription& level;
  std::vector<Cell> cells;
};

TEST(HintChoice, TheEarliestLetterIsTheLowestPlaceInAWordAcrossFirst) {
  Board board(kCrossword);
  // C and T both stand at the first place of a word, CAT and TAB. The tie goes to the word across.
  EXPECT_EQ(HintRules::EarliestLetter(board.Closed(), kCrossword), &board.At(0, 0));
  board.At(0, 0).IsSuccessLetter = true;
  EXPECT_EQ(HintRules::EarliestLetter(board.Closed(), kCrossword), &board.At(2, 0))
      << "The crossing is the first letter of the word down, ahead of the second letter across.";

  Board list(kList);
  // With N, T, N and the E of NET open, the lowest closed place is the second, and TEN is the
  // first word that still has it closed.
  for (int row = 0; row < 3; ++row) list.At(0, row).IsSuccessLetter = true;
  list.At(1, 0).IsSuccessLetter = true;
  EXPECT_EQ(HintRules::EarliestLetter(list.Closed(), kList), &list.At(1, 1));
}

TEST(HintChoice, FollowsTheStrategiesAndOnlyTheEarliestLetterLeavesCoins) {
  struct Case {
    std::vector<Type> strategies;
    Type strategy;
    puzzle::GridPoint cell;
  };
  const Case cases[] = {
      {{}, Type::EarliestLetter, {0, 0}},
      {{Type::EarliestLetter, Type::OtherObject}, Type::EarliestLetter, {0, 0}},
      {{Type::DailyObject, Type::EventObject, Type::OtherObject}, Type::OtherObject, {2, 2}},
      {{Type::DailyObject, Type::EarliestLetter}, Type::EarliestLetter, {0, 0}},
      // Nothing is begun, so it falls back on the earliest letter, and still names itself.
      {{Type::PartlyOpenWord}, Type::PartlyOpenWord, {0, 0}},
  };
  for (const Case& c : cases) {
    Board board(kCrossword);
    // The one object on the board. A strategy that looks for a daily or an event object finds
    // nothing and passes the choice on to the next in the list.
    board.At(2, 2).IndexTypeMechanic = Mechanic::StarLetter;
    Random random(3);
    const auto choice = HintRules::Choose(c.strategies, board.Closed(), kCrossword, random);
    EXPECT_EQ(choice.strategy, c.strategy);
    EXPECT_EQ(choice.cell->Position, c.cell);
    // Cash back follows the strategy that is named, not the cell: the last case also opens (0, 0)
    // but pays nothing back.
    EXPECT_EQ(choice.isCashBack(), c.strategy == Type::EarliestLetter);
  }
}

TEST(HintChoice, RandomLettersReachEveryCellAndOneCellIsAlwaysTheOne) {
  Board board(kCrossword);
  const std::vector<Type> random{Type::RandomLetter, Type::EarliestLetter};
  std::set<Cell*> seen;
  Random chance(11);
  for (int draw = 0; draw < 200; ++draw)
    seen.insert(HintRules::Choose(random, board.Closed(), kCrossword, chance).cell);
  // Two words of three letters share the crossing, which leaves 3 + 3 - 1 = 5 cells.
  EXPECT_EQ(seen.size(), 5u);

  // With a single closed cell left, a strategy that finds nothing of its own must still end at
  // that cell.
  for (Cell& cell : board.cells) cell.IsSuccessLetter = true;
  board.At(2, 1).IsSuccessLetter = false;
  for (const Type strategy : {Type::RandomLetter, Type::PartlyOpenWord, Type::EarliestLetter, Type::OtherObject}) {
    const std::vector<Type> only{strategy};
    EXPECT_EQ(HintRules::Choose(only, board.Closed(), kCrossword, chance).cell, &board.At(2, 1));
  }
  // An empty list of closed cells yields a null cell, so a caller has to test the pointer before
  // it opens anything.
  EXPECT_EQ(HintRules::Choose(random, {}, kCrossword, chance).cell, nullptr);
}

TEST(HintChoice, APartlyOpenWordComesFirst) {
  const std::vector<Type> partly{Type::PartlyOpenWord};
  Random random(1);

  Board crossword(kCrossword);
  crossword.At(2, 2).IsSuccessLetter = true;
  EXPECT_EQ(HintRules::Choose(partly, crossword.Closed(), kCrossword, random).cell, &crossword.At(2, 0))
      << "TAB is begun; CAT, which comes first, is not.";
  // Now both words are begun. The word is settled before the place in it, so the A of CAT wins
  // although the T of TAB stands at an earlier place.
  crossword.At(0, 0).IsSuccessLetter = true;
  EXPECT_EQ(HintRules::Choose(partly, crossword.Closed(), kCrossword, random).cell, &crossword.At(1, 0));

  Board list(kList);
  list.At(3, 2).IsSuccessLetter = true;
  EXPECT_EQ(HintRules::Choose(partly, list.Closed(), kList, random).cell, &list.At(0, 2));
}

TEST(Lightning, TakesTheLetterThatFirstReachesTheMostOrRandomCells) {
  std::vector<Cell> cells(4);
  const std::u32string letters = U"abba";
  for (size_t i = 0; i < cells.size(); ++i) cells[i].Symbol = letters[i];
  HintRules::Cells all;
  for (Cell& cell : cells) all.push_back(&cell);
  Random random(5);
  // A count of -1 asks for the cells of one letter. A and B both occur twice, but B has its second
  // cell at index 2 and A only at index 3.
  EXPECT_THAT(HintRules::LightningCells(all, -1, random), testing::ElementsAre(&cells[1], &cells[2]));
  EXPECT_THAT(HintRules::LightningCells(all, 0, random), testing::SizeIs(2));

  const HintRules::Cells two{&cells[0], &cells[3]};
  // Asking for more cells than there are gives those there are.
  EXPECT_THAT(HintRules::LightningCells(two, 3, random), testing::UnorderedElementsAreArray(two));
  const auto drawn = HintRules::LightningCells(all, 3, random);
  EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u) << "No cell is drawn twice.";
}

TEST(CashBack, DrawsByWeightAndMarksOnlyFreeClosedCells) {
  using Weight = remote::MvHintCashBackSettingsData::CashBack;
  Random random(9);
  // A pair is a count and its weight. When the weights add up to nothing, the drawn count is 0.
  const Weight none[] = {{1, 0}, {2, 0}};
  const Weight sure[] = {{0, 0}, {5, 10}};
  const Weight even[] = {{1, 50}, {3, 50}};
  std::set<int> counts;
  for (int draw = 0; draw < 100; ++draw) {
    EXPECT_EQ(HintRules::DrawCashBackCount(none, random), 0);
    EXPECT_EQ(HintRules::DrawCashBackCount(sure, random), 5);
    counts.insert(HintRules::DrawCashBackCount(even, random));
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 3));
  EXPECT_EQ(HintRules::DrawCashBackCount({}, random), 0);

  Board board(kCrossword);
  board.At(0, 0).IsSuccessLetter = true;
  board.At(1, 0).IndexTypeMechanic = Mechanic::StarWord;
  board.At(2, 0).IndexTypeMechanic = Mechanic::StarWord;
  // Three cells are asked for, but C is open and two cells carry a star, so the two lower cells of
  // TAB remain. Marking changes the cells themselves, which is what leaves the next call without a
  // free one.
  const auto marked = HintRules::MarkCoinCells(board.All(), 3, random);
  EXPECT_THAT(marked, testing::UnorderedElementsAre(&board.At(2, 1), &board.At(2, 2)));
  for (const Cell* cell : marked) EXPECT_EQ(cell->IndexTypeMechanic, Mechanic::Coin);
  EXPECT_TRUE(HintRules::MarkCoinCells(board.All(), 2, random).empty()) << "The board has no free cell left.";
}

}  // namespace
}  // namespace morvane::mechanics
